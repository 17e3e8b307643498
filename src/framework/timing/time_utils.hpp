#pragma once

#include <cstdint>
#include <string>

#include "engine/core/time.hpp"

namespace Loomkit {

enum class ETimeFormat { Hms, Ms, S };

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    int64_t ticks = 0;
};

/// A local time in ticks since the start of year 1. Ticks and calendar dates both convert to it.
struct TimePoint {
    TimePoint(int64_t ticks) : ticks(ticks) {}
    TimePoint(const engine::DateTime& date);

    static TimePoint Now();

    int64_t ticks;
};

/// Differences between times, cut toward zero, and their texts.
struct TimeUtils {
    static TimeSpan GetTimeSpan(TimePoint start, TimePoint end = TimePoint::Now());
    static int64_t GetSeconds(TimePoint start, TimePoint end = TimePoint::Now());
    static int64_t GetMilliseconds(TimePoint start, TimePoint end = TimePoint::Now());

    /// "01:02:05", "02:05" or "5". A negative time shows as none.
    static std::string Format(int64_t totleSeconds, ETimeFormat eFormat);
    static std::string Format(TimePoint start, TimePoint end, ETimeFormat eFormat);
    static std::string Format(TimeSpan ts, ETimeFormat eFormat);
    static std::string FormatTicks(int64_t ticks, ETimeFormat eFormat);
    static std::string FormatMilliseconds(int64_t milliSeconds, ETimeFormat eFormat);
};

struct VersionUtil {
    /// 1234 is "12.3.4".
    static std::string GetVersion(int version);
};

}  // namespace Loomkit
