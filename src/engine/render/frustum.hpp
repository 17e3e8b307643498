#pragma once

#include <array>

#include "engine/core/maths.hpp"

namespace engine {

/// The part of the world that a camera has in view.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = rows[3] + rows[axis];
            planes_[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const {
        const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
        for (const Vec4& plane : planes_) {
            const Vec3 normal = plane;
            if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
