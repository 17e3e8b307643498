/*
 * Counts a trial down in whole seconds, with one pending call of ShowTime carrying the count from
 * step to step. Pausing cancels that call and resuming sets it again.
 */
#include "hud/core/fight/try_weapon_timer.hpp"

#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kWarningSeconds = 10;
constexpr Color kWarningColor = Color::Rgb(0xff0000);

}  // namespace

REGISTER_COMPONENT(TryWeaponTimer);

void TryWeaponTimer::WhenStarted() {
    SetCaption(labTips, "LABLE_296");
    curTime = engine::ToInt(totalTime);
    ShowTime();
}

// Shows the number first and lowers it afterwards, so a total of 30 shows 00:30 at once and
// reaches 00:00 30 seconds later. The warning colour starts at 9.
void TryWeaponTimer::ShowTime() {
    slider->SetValue(static_cast<float>(curTime) / totalTime);
    labMessage->SetText(fmt::format("00:{:02}", curTime));
    if (curTime < kWarningSeconds) labMessage->color = kWarningColor;
    if (curTime <= 0) {
        CurrentScene()->CheckTryEquip();
        return Host().Destroy();
    }
    After(1, &TryWeaponTimer::ShowTime);
    --curTime;
}

// Cancelling first in both cases keeps a repeated resume from leaving two calls pending, which
// would double the pace.
void TryWeaponTimer::StopTimer(bool isStop) {
    Cancel(&TryWeaponTimer::ShowTime);
    if (!isStop) After(1, &TryWeaponTimer::ShowTime);
}

void TryWeaponTimer::Describe(engine::Fields& field) {
    field("labMessage", labMessage);
    field("labTips", labTips);
    field("slider", slider);
    field("totalTime", totalTime);
}

}  // namespace nightreap
