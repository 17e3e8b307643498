/*
 * Drives a slot's cool-down through the fill of its "cd" sprite, which is the sole record of the
 * time left: ShowCD fills it, EachFrame drains it and IsCooling reads it.
 */
#include "hud/core/fight/skill_button.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "game/base/records/skill_vo.hpp"

namespace nightreap {

REGISTER_COMPONENT(SkillButton);

void SkillButton::WhenCreated() { cdSprite = Host().At("cd").Get<ui::Sprite>(); }

// False as well while there is no sprite, which lets EachFrame use the sprite without a check of
// its own.
bool SkillButton::IsCooling() const { return cdSprite && cdSprite->fillAmount() > 0; }

void SkillButton::ShowCD() {
    // With a CD of 8 the speed is 0.125, so a frame of 0.5 seconds takes 0.0625 off the fill.
    // skillLevelVo must be set before this.
    cdSpeed = 1 / static_cast<float>(skillLevelVo->CD);
    cdSprite->SetFillAmount(1);
}

void SkillButton::HideCD() {
    if (cdSprite) cdSprite->SetFillAmount(0);
}

void SkillButton::EachFrame() {
    const float seconds = engine::Time::Delta();
    if (IsCooling() && seconds > 0) cdSprite->SetFillAmount(cdSprite->fillAmount() - seconds * cdSpeed);
}

void SkillButton::OnPress(bool pressed) {
    // A press on a slot that isn't running is passed on as a release.
    mPressed = pressed && IsRunning();
    OnPressDelegateEvent(mPressed);
}

void SkillButton::WhenClicked() {
    if (isTrySkill || !IsCooling()) onClick(this);
}

}  // namespace nightreap
