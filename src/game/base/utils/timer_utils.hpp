#pragma once

#include <string>

#include "engine/core/time.hpp"

namespace nightreap {

/// Spans of time as the countdowns show them.
struct TimerUtils {
    /// The game time at which a span of that many milliseconds from now ends.
    static float Remaining(int endTime);
    /// "01:02:03", with the parts that are shown. `ms` counts seconds unless `isMS`.
    static std::string Convert(int ms, bool isMS = true, bool showHour = true, bool showMin = true,
                               bool showSec = true);
    /// The local date and time of a Unix time.
    static engine::DateTime ConvertIntDateTime(double d);
    /// The span between now and that moment, whichever comes first.
    static std::string GetIntervalTime(const engine::DateTime& time, bool showHour, bool showMin, bool showSec);
    /// The Unix second that a game server counts now: its clock goes by whole seconds, to the nearest.
    static int64_t ServerSecond();
};

}  // namespace nightreap
