#include "game/base/runtime/local_day.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/time.hpp"

namespace nightreap {

void LocalDay::Watch() {
    const int64_t now = engine::WallClock::UnixSeconds();
    if (now >= begins_ && now < ends_) return;
    const engine::DateTime today = engine::WallClock::Now();
    const int date = (today.year * 100 + today.month) * 100 + today.day;
    // The calendar puts the next day right at a month's end and over a change of summer time. Where midnight does not
    // exist that day the range still holds the moment, so that the date is not worked out again each frame: until the
    // range ends a frame only compares the seconds.
    begins_ = std::min(engine::DateTime{today.year, today.month, today.day}.ToUnix(), now);
    ends_ = std::max(engine::DateTime{today.year, today.month, today.day + 1}.ToUnix(), now + 1);
    const int seen = std::exchange(date_, date);
    if (seen != 0 && seen != date) OnDayTurned();
}

}  // namespace nightreap
