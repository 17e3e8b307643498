#pragma once

#include <cstdint>

#include "engine/core/time.hpp"

namespace nightreap::localserver {

/// Unix time in seconds: now, or at a local date and time.
int64_t time();
int64_t time(const engine::DateTime& dateTime);
int64_t ConvertDateTimeInt(const engine::DateTime& dateTime);

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

/// The Unix time of a local date at another time of day.
int64_t unix_time(TimeOfDay format, engine::DateTime dateTime);

/// A span of time in whole units. Each is a total, not a remainder: two days and one hour have 49 hours.
struct TimeSpan {
    int64_t day, hour, min, sec;
};

TimeSpan timediff(int64_t begin_time, int64_t end_time);

}  // namespace nightreap::localserver
