#pragma once

#include <vector>

#include "engine/core/maths.hpp"

namespace engine {

/// One number for each small square of a level's ground, addressed by world x and z.
class GroundGrid {
public:
    /// Covers those bounds, with larger squares where they are very wide.
    explicit GroundGrid(const Bounds& bounds);

    glm::ivec2 Size() const { return size_; }
    /// The world x and z of the grid's first corner, and its sides in world units.
    Vec2 Origin() const { return origin_; }
    Vec2 Extent() const { return Vec2(size_) / density_; }

    float& At(int x, int y) { return values_[size_t(y) * size_.x + x]; }
    float At(int x, int y) const { return values_[size_t(y) * size_.x + x]; }
    Vec2 CenterOf(int x, int y) const { return origin_ + (Vec2(x, y) + 0.5f) / density_; }
    /// The nearest square, also for a place outside.
    glm::ivec2 SquareAt(Vec2 place) const;
    float ValueAt(Vec2 place) const;

    /// Raises the squares under a triangle, whose corners are (x, value, z), to its value there.
    void Raise(Vec3 a, Vec3 b, Vec3 c);
    /// Replaces each value by how far it lies from `low` (0) to `high` (1).
    void Ramp(float low, float high);
    void Blur(float radius);

private:
    void BlurAlong(int axis, int reach);

    Vec2 origin_;
    float density_;
    glm::ivec2 size_;
    std::vector<float> values_;
};

}  // namespace engine
