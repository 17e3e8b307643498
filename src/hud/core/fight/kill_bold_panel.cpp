/*
 * Shows two timed effects, the blood and the kill banner, each with its own pair of hide and stop
 * methods. Showing one again first stops its running timer, so that an older one cannot hide it
 * early.
 */
#include "hud/core/fight/kill_bold_panel.hpp"

#include "engine/tween/tween.hpp"
#include "game/data/config/coefficient.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kBloodSeconds = 2;

const char* BloodSprite(int hp, int maxHp) {
    // The limit itself does not count as above. Of 100 hit points, 71 give the first sprite, 70
    // the second and 30 the third.
    const auto isAbove = [&](float share) { return hp > engine::ToInt(static_cast<float>(maxHp) * share); };
    if (isAbove(0.7f)) return "bloodscreen01";
    return isAbove(0.3f) ? "bloodscreen02" : "bloodscreen03";
}

}  // namespace

REGISTER_COMPONENT(KillBoldPanel);

void KillBoldPanel::OnAwake() {
    ui::Show(sprBlod, false);
    ui::Show(killBox, false);
    // Zero width with the height unchanged, so the time bar shrinks sideways only.
    timescare = sprtime->LocalScale() * Vec3(0, 1, 1);
    time = Coefficient::Instance().GetCfct("killTime");
}

void KillBoldPanel::ShowBlod(int hp, int maxHp) {
    StopBlod();
    sprBlod->SetSprite(BloodSprite(hp, maxHp));
    ui::Show(sprBlod);
    ui::FadeTo(sprBlod, 0, kBloodSeconds);
    After(kBloodSeconds, &KillBoldPanel::HideBlod);
}

void KillBoldPanel::HideBlod() {
    StopBlod();
    ui::Show(sprBlod, false);
}

void KillBoldPanel::StopBlod() {
    // A fade of no length restores full opacity for the next showing.
    ui::FadeTo(sprBlod, 1, 0);
    Cancel(&KillBoldPanel::HideBlod);
}

void KillBoldPanel::ShowKill(int count) {
    StopSkill();
    // A stopped tween can leave the bar partly shrunk, so each banner starts from the full size.
    sprtime->SetLocalScale(Vec3(1));
    labKill->SetText(TextOf("maxkill", {{"%num%", count}}));
    ui::Show(killBox);
    After(time, &KillBoldPanel::HideSkill);
    engine::tween::ScaleTo(*sprtime, timescare, {.time = time});
}

void KillBoldPanel::HideSkill() {
    StopSkill();
    ui::Show(killBox, false);
}

void KillBoldPanel::StopSkill() {
    engine::tween::Stop(*sprtime);
    Cancel(&KillBoldPanel::HideSkill);
}

void KillBoldPanel::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("sprBlod", sprBlod);
    field("labKill", labKill);
    field("sprtime", sprtime);
    field("killBox", killBox);
}

}  // namespace nightreap
