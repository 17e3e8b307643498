#pragma once

#include <vector>

#include "engine/core/maths.hpp"

namespace engine::tween {

/// A smooth curve through some points, measured so that it can be followed at an even pace.
class Path {
public:
    /// There must be at least one point.
    explicit Path(const std::vector<Vec3>& points);

    /// The place after that share of its length.
    Vec3 At(float share) const;

private:
    std::vector<Vec3> samples_;
    /// The way from the start to each sample.
    std::vector<float> lengths_;
};

}  // namespace engine::tween
