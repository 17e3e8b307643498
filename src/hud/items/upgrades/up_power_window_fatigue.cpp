/*
 * Refills the fatigue points at one a minute while the window is open, and draws the bar, the
 * number and the time left. StartRefill runs on opening and on each update of the role, RefillTick
 * adds the minutes that have passed, and ShowFatigue caps the points and stops the timer once they
 * are full. The points live in the shared role record, not in the window.
 */
#include "engine/core/time.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/runtime/timer_manager.hpp"
#include "game/base/utils/timer_utils.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/upgrades/up_power_window.hpp"

namespace nightreap {
namespace {

constexpr int kFullPoints = 100;
constexpr int64_t kMinute = 60'000;
/// Where the middle of the bar's clip lies with no points, and how far it moves up to full.
constexpr float kClipBottom = -190;
constexpr float kClipTravel = 420;
constexpr float kSpinDegreesASecond = -360;

// A reference into the role record, so assigning to it changes the points everywhere the role is
// read.
int& Points() { return RoleManager::Instance().roleBaseInfo()->tried; }

}  // namespace

void UpPowerWindow::StartRefill() {
    const int64_t now = engine::WallClock::UnixMilliseconds();
    if (Points() < kFullPoints) {
        ui::Show(LoadingB);
        // A role update during a running minute must not restart it, so beginTime is set only when
        // the count was not running yet.
        if (!std::exchange(isCountting, true)) beginTime = now;
        // With 97 points, 3 are missing and the end lies 180,000 milliseconds ahead.
        tiredTime = now + (kFullPoints - Points()) * kMinute;
        TimerManager::Instance().Start(tiredTimeId);
    }
    ShowFatigue();
}

void UpPowerWindow::RefillTick() {
    const int64_t now = engine::WallClock::UnixMilliseconds();
    // Goes by the clock rather than by the number of ticks, so a late tick loses no whole minute:
    // 125 seconds give 2 points.
    if (const int64_t minutes = (now - beginTime) / kMinute; minutes > 0) {
        Points() += static_cast<int>(minutes);
        beginTime = now;
    }
    ShowFatigue();
}

void UpPowerWindow::StopRefill() {
    isCountting = false;
    tiredTime = 0;
    TimerManager::Instance().Stop(tiredTimeId);
    ui::Show(LoadingB, false);
}

void UpPowerWindow::ShowFatigue() {
    // Writes the capped number back to the role: 99 points plus 2 late minutes become 100, not
    // 101.
    const int points = Points() = std::min(Points(), kFullPoints);
    if (points == kFullPoints) StopRefill();
    // StopRefill has set tiredTime to 0 when the points are full, and the lower bound turns the
    // negative difference into 0.
    const int64_t timeLeft = std::max<int64_t>(tiredTime - engine::WallClock::UnixMilliseconds(), 0);
    labTime->SetText(TimerUtils::Convert(static_cast<int>(timeLeft)));
    labProg->SetText(HeldOfNeeded(points, kFullPoints));
    const float share = static_cast<float>(points) / kFullPoints;
    // The clip's middle moves from -190 at no points through 20 at 50 points to 230 at 100.
    panel->SetClip({panel->clipCenter.x, share * kClipTravel + kClipBottom}, panel->clipSize);
    sprBG->SetSprite(points != 0 ? "ability06" : "ability07");
}

void UpPowerWindow::EachStep() {
    if (Points() < kFullPoints) LoadingGo->Rotate({0, 0, kSpinDegreesASecond * engine::Time::kFixedStep});
}

}  // namespace nightreap
