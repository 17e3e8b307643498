#pragma once

#include <optional>

#include "engine/core/single.hpp"
#include "engine/core/time.hpp"

namespace engine {

/// The state behind `Time` and `WallClock`. Only the loop moves it.
struct Clock : Single<Clock> {
    /// Sums of float frame lengths fall a hair short of the round times that they add up to.
    static constexpr double kTolerance = 1e-4;

    double Now() const { return inStep ? stepTime : gameTime; }

    double gameTime = 0;
    double stepTime = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inStep = false;
    /// The simulated wall clock's reading at unscaled time 0.
    std::optional<int64_t> wallStartMilliseconds;
};

}  // namespace engine
