#pragma once

#include <cstdint>

namespace engine {

/// The game clock. It moves only when the loop runs a frame, so whoever drives the loop decides how fast it goes.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Scaled seconds since the start; inside a fixed step, that step's time.
    static float Now();
    /// Scaled length of this frame; inside a fixed step, `kFixedStep`.
    static float Delta();
    static float UnscaledDelta();
    /// Seconds since the start, whatever the scale.
    static float Unscaled();
    static int FrameCount();
    /// How far game time is past the last fixed step, as a fraction of a step.
    static float StepFraction();

    static float Scale();
    static void SetScale(float scale);
};

/// A moment on the local calendar.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    /// 0 is Sunday.
    int weekday = 4;

    static DateTime FromUnix(int64_t seconds);
    int64_t ToUnix() const;
};

/// The time of day: the system's, until a test or the driver replaces it.
class WallClock {
public:
    static int64_t UnixSeconds();
    static int64_t UnixMilliseconds();
    static DateTime Now();
    /// Seconds by which local time is ahead of UTC.
    static int UtcOffset();

    /// From here on the clock starts at that moment and moves with the loop's unscaled time.
    static void Simulate(int64_t unixSeconds);
};

}  // namespace engine
