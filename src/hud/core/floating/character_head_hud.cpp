/*
 * Shows a character's bar for two seconds at a time. ShowProgressBar does both the showing and the
 * hiding, and the timer comes back to it through HideProgress.
 */
#include "hud/core/floating/character_head_hud.hpp"

#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kBarSeconds = 2;

}  // namespace

REGISTER_COMPONENT(CharacterHeadHUD);

void CharacterHeadHUD::OnStart() {
    BaseWindow::OnStart();
    HideProgress();
}

float CharacterHeadHUD::Progress() const { return sliderBar->value(); }

void CharacterHeadHUD::SetProgress(float progress) { sliderBar->SetValue(progress); }

void CharacterHeadHUD::ShowProgressBar(bool isShow, bool isCollect) {
    isShowProgressBar = isShow;
    this->isCollect = isCollect;
    ui::Show(sliderBar, isShow);
    if (isCollect) OnDoConllectDelegateEvent = {&*CurrentScene()->Player, &Character::OnDoConllect};
    // Hiding leaves here, before a timer is set; otherwise each hide would plan the next one.
    if (!isShow) return;
    // Restarts the two seconds: shown at 0 and again at 1.5, the bar goes at 3.5.
    Cancel(&CharacterHeadHUD::HideProgress);
    After(kBarSeconds, &CharacterHeadHUD::HideProgress);
}

void CharacterHeadHUD::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labName", labName);
    field("sliderBar", sliderBar);
}

}  // namespace nightreap
