/*
 * Measures the time left against a fixed end on the wall clock, while a repeating timer merely
 * prompts the window to redraw. Late or missed ticks therefore do not shift the end.
 */
#include "hud/core/habits/countdown.hpp"

#include "engine/core/time.hpp"
#include "game/base/runtime/timer_manager.hpp"
#include "game/base/utils/timer_utils.hpp"

namespace nightreap {
namespace {

constexpr int64_t kSecond = 1000;

}  // namespace

Countdown::~Countdown() {
    // Asks for an existing manager, so that a countdown destroyed late does not create a new one.
    TimerManager* timers = TimerManager::Existing();
    if (!timers) return;
    timers->Stop(timerId_);
    timers->Remove(timerId_);
}

void Countdown::Set(int seconds) { endMilliseconds_ = engine::WallClock::UnixMilliseconds() + seconds * kSecond; }

void Countdown::Start() {
    TimerManager& timers = TimerManager::Instance();
    // The timer is added on the first start and reused afterwards; id 0 means that there is none
    // yet.
    if (timerId_ == 0) timerId_ = timers.Add({this, &Countdown::Tick}, 1, false);
    timers.Start(timerId_);
}

void Countdown::Start(int seconds) {
    Set(seconds);
    Start();
}

void Countdown::Stop() { TimerManager::Instance().Stop(timerId_); }

bool Countdown::IsOver() const { return engine::WallClock::UnixMilliseconds() >= endMilliseconds_; }

std::string Countdown::Text(bool withHours) const {
    // Rounds down: 90,500 ms left count as 90 seconds, and 999 ms as 0 although IsOver is still
    // false. A moment already past gives 0 too.
    const int64_t secondsLeft = (endMilliseconds_ - engine::WallClock::UnixMilliseconds()) / kSecond;
    return TimerUtils::Convert(static_cast<int>(std::max<int64_t>(secondsLeft, 0)), false, withHours);
}

void Countdown::Tick() {
    // While the window is covered the end goes unnoticed as well, so the last tick comes once it
    // is active again.
    if (window_.IsLeaving() || !window_.Host().IsActive()) return;
    // Stopped first, so that the last tick may start it again.
    if (IsOver()) Stop();
    onTick_();
}

}  // namespace nightreap
