/*
 * Converts between clock readings, spans and display text. `GetIntervalTime` measures a span in
 * whole seconds and hands it to `Convert` for the formatting.
 */
#include "game/base/utils/timer_utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nightreap {

int64_t TimerUtils::ServerSecond() {
    constexpr int64_t kSecond = 1000;
    const int64_t milliseconds = engine::WallClock::UnixMilliseconds() + kSecond / 2;
    // Rounds half up: 1499 ms gives 1 and 1500 ms gives 2. Division truncates towards zero, so a
    // negative remainder takes one off.
    return milliseconds / kSecond - (milliseconds % kSecond < 0);
}

float TimerUtils::Remaining(int endTime) { return static_cast<float>(endTime) * 0.001f + engine::Time::Now(); }

std::string TimerUtils::Convert(int ms, bool isMS, bool showHour, bool showMin, bool showSec) {
    // A negative span shows as zero.
    const int seconds = std::max(isMS ? ms / 1000 : ms, 0);
    std::string text;
    const auto append = [&text](int part) { text += fmt::format("{}{:02}", text.empty() ? "" : ":", part); };
    if (showHour) append(seconds / 3600);
    // A hidden hour is dropped, not carried into the minutes: 3723 seconds without hours gives
    // "02:03".
    if (showMin) append(seconds % 3600 / 60);
    if (showSec) append(seconds % 60);
    return text;
}

engine::DateTime TimerUtils::ConvertIntDateTime(double d) {
    return engine::DateTime::FromUnix(static_cast<int64_t>(std::floor(d)));
}

std::string TimerUtils::GetIntervalTime(const engine::DateTime& time, bool showHour, bool showMin, bool showSec) {
    const int64_t seconds = std::abs(engine::WallClock::UnixMilliseconds() - time.ToUnix() * 1000) / 1000;
    // Capped before narrowing, as a very distant date would overflow an int.
    const auto span = static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
    return Convert(span, false, showHour, showMin, showSec);
}

}  // namespace nightreap
