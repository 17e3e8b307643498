/*
 * Turns calendar dates and the wall clock into ticks, and tick differences into whole units and
 * text. The `Format` overloads and their tick and millisecond variants first reduce their input to
 * whole seconds, then share the one that takes seconds.
 */
#include "framework/timing/time_utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace Loomkit {
namespace {

constexpr int64_t kTicksAMillisecond = 10'000;
constexpr int64_t kTicksASecond = 1000 * kTicksAMillisecond;
// The factor is the number of seconds from the start of year 1 to 1970.
constexpr int64_t kTicksAtUnixEpoch = 62'135'596'800 * kTicksASecond;

}  // namespace

TimePoint::TimePoint(const engine::DateTime& date) {
    using namespace std::chrono;
    // No time zone is applied: the date's fields are taken as they stand, so a local date gives
    // local ticks.
    const auto moment = sys_days(year(date.year) / date.month / date.day) + hours(date.hour) + minutes(date.minute) +
                        seconds(date.second);
    ticks = kTicksAtUnixEpoch + moment.time_since_epoch().count() * kTicksASecond;
}

TimePoint TimePoint::Now() {
    // The offset is in seconds and is added to UTC, which makes the result local: an offset of
    // 3600 moves it one hour ahead.
    return kTicksAtUnixEpoch + engine::WallClock::UnixMilliseconds() * kTicksAMillisecond +
           engine::WallClock::UtcOffset() * kTicksASecond;
}

TimeSpan TimeUtils::GetTimeSpan(TimePoint start, TimePoint end) { return {end.ticks - start.ticks}; }
int64_t TimeUtils::GetSeconds(TimePoint start, TimePoint end) { return GetTimeSpan(start, end).ticks / kTicksASecond; }

int64_t TimeUtils::GetMilliseconds(TimePoint start, TimePoint end) {
    return GetTimeSpan(start, end).ticks / kTicksAMillisecond;
}

std::string TimeUtils::Format(int64_t totleSeconds, ETimeFormat eFormat) {
    // 3725 seconds split into 2 minutes and 5 seconds beside 1 hour. Only `Hms` shows the hour,
    // and its hours run past 99 without wrapping; `Ms` gives "02:05" and `S` gives "5".
    const int64_t total = std::max<int64_t>(totleSeconds, 0), minutes = total % 3600 / 60, seconds = total % 60;
    if (eFormat == ETimeFormat::Hms) return fmt::format("{:02}:{:02}:{:02}", total / 3600, minutes, seconds);
    if (eFormat == ETimeFormat::Ms) return fmt::format("{:02}:{:02}", minutes, seconds);
    return std::to_string(seconds);
}

std::string TimeUtils::Format(TimePoint start, TimePoint end, ETimeFormat eFormat) {
    return Format(GetTimeSpan(start, end), eFormat);
}

std::string TimeUtils::Format(TimeSpan ts, ETimeFormat eFormat) { return FormatTicks(ts.ticks, eFormat); }
std::string TimeUtils::FormatTicks(int64_t ticks, ETimeFormat eFormat) {
    return Format(ticks / kTicksASecond, eFormat);
}

std::string TimeUtils::FormatMilliseconds(int64_t milliSeconds, ETimeFormat eFormat) {
    return Format(milliSeconds / 1000, eFormat);
}

std::string VersionUtil::GetVersion(int version) {
    // The last two digits stand alone and the rest leads, so 57 becomes "0.5.7".
    return fmt::format("{0}.{1}.{2}", version / 100, version / 10 % 10, version % 10);
}

}  // namespace Loomkit
