/*
 * Answers time queries from the one `Clock` instance, which holds the state, and converts Unix
 * seconds to and from local calendar fields through the C library. `WallClock` reads the system
 * clock until `Simulate` stores a start; from then on it adds the unscaled run time to that start.
 */
#include "engine/core/time.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/clock.hpp"

namespace engine {
namespace {

int64_t RunMilliseconds() { return std::llround(Clock::Instance().unscaledTime * 1000); }

std::tm LocalFields(int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

}  // namespace

float Time::Now() { return static_cast<float>(Clock::Instance().Now()); }
float Time::Delta() { return Clock::Instance().inStep ? kFixedStep : Clock::Instance().delta; }
float Time::UnscaledDelta() { return Clock::Instance().unscaledDelta; }
float Time::Unscaled() { return static_cast<float>(Clock::Instance().unscaledTime); }
int Time::FrameCount() { return Clock::Instance().frame; }
float Time::Scale() { return Clock::Instance().scale; }
void Time::SetScale(float scale) { Clock::Instance().scale = std::max(scale, 0.f); }

float Time::StepFraction() {
    const Clock& clock = Clock::Instance();
    // With game time 1.03 and the last step at 1.02, this gives 0.01 / 0.02 = 0.5.
    return std::clamp(static_cast<float>(clock.gameTime - clock.stepTime) / kFixedStep, 0.f, 1.f);
}

DateTime DateTime::FromUnix(int64_t seconds) {
    const std::tm at = LocalFields(seconds);
    return {at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec, at.tm_wday};
}

int64_t DateTime::ToUnix() const {
    std::tm fields{second, minute, hour, day, month - 1, year - 1900};
    // -1 lets `mktime` work out whether daylight saving applies. It also carries over fields out
    // of range, so 32 January becomes 1 February; `weekday` plays no part.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

int64_t WallClock::UnixMilliseconds() {
    if (const auto start = Clock::Instance().wallStartMilliseconds) return *start + RunMilliseconds();
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int64_t WallClock::UnixSeconds() { return UnixMilliseconds() / 1000; }
DateTime WallClock::Now() { return DateTime::FromUnix(UnixSeconds()); }
int WallClock::UtcOffset() { return static_cast<int>(LocalFields(UnixSeconds()).tm_gmtoff); }

void WallClock::Simulate(int64_t unixSeconds) {
    // Taking off the time already run makes the clock show `unixSeconds` right now: at 2500 ms,
    // simulating second 1000 stores 997500, and one second later the sum is 1001000.
    Clock::Instance().wallStartMilliseconds = unixSeconds * 1000 - RunMilliseconds();
}

}  // namespace engine
