/*
 * Gives Unix seconds for now or for a date, and measures the span between two such times.
 */
#include "localserver/times.hpp"

#include "game/base/utils/timer_utils.hpp"

namespace nightreap::localserver {
namespace {

// Division truncates towards zero, so a negative remainder takes off one more: -90 by 60 gives -1,
// remainder -30, hence -2. The divisor must be positive.
int64_t FloorDivide(int64_t dividend, int64_t divisor) { return dividend / divisor - (dividend % divisor < 0); }

}  // namespace

int64_t time() { return TimerUtils::ServerSecond(); }

int64_t time(const engine::DateTime& dateTime) { return dateTime.ToUnix(); }

int64_t ConvertDateTimeInt(const engine::DateTime& dateTime) { return time(dateTime); }

int64_t unix_time(TimeOfDay format, engine::DateTime dateTime) {
    dateTime.hour = format.hour;
    dateTime.minute = format.minute;
    dateTime.second = format.second;
    return time(dateTime);
}

TimeSpan timediff(int64_t begin_time, int64_t end_time) {
    const int64_t seconds = end_time - begin_time;
    return {FloorDivide(seconds, 24 * 3600), FloorDivide(seconds, 3600), FloorDivide(seconds, 60), seconds};
}

}  // namespace nightreap::localserver
