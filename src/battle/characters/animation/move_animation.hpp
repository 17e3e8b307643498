#pragma once

#include <algorithm>
#include <span>

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The yaw of a direction in degrees: 0 is ahead and 90 to the right.
float HorizontalAngle(Vec3 direction);

/// A way of running, by the velocity that it shows in the runner's own space.
struct Stride {
    /// Flattens `velocity` and works out the other two from it.
    void Init();

    Vec3 velocity;
    float speed = 0;
    float angle = 0;
};

/// A run that an animator plays for a value of "moveType".
struct WalkAnimation : Stride {
    int walkType = 0;
};

/// A run that is played as a clip.
struct MoveAnimation : Stride {
    void Describe(engine::Fields& field);

    std::string clip;
};

/// How a body moves, measured from step to step.
class MovementSample {
public:
    void Take(const Node& body);

    /// The run that shows this movement best. The `current` one has an edge, so that the choice does not flicker.
    template <class Run>
    const Run* Choose(std::span<const Run> runs, const Run* current) const {
        const auto misfit = [&](const Run& run) { return Misfit(run, &run == current); };
        return runs.empty() ? nullptr : &*std::ranges::min_element(runs, {}, misfit);
    }

    Vec3 lastPosition;
    /// In the world's space, and in the body's own.
    Vec3 velocity;
    Stride local;

private:
    float Misfit(const Stride& run, bool isCurrent) const;
};

}  // namespace nightreap
