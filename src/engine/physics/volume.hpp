#pragma once

#include <optional>

#include "engine/core/maths.hpp"

namespace engine {

/// A convex solid in world space: a box, or a capsule along its own y (a sphere is one of no length).
struct Volume {
    bool isBox = false;
    Vec3 center;
    Quat rotation{1, 0, 0, 0};
    /// Half the box; for a capsule, y is half the distance between the centres of its caps.
    Vec3 halfSize;
    float radius = 0;

    static Volume Sphere(Vec3 center, float radius);
    /// From the centres of its caps.
    static Volume Capsule(Vec3 from, Vec3 to, float radius);

    Bounds WorldBounds() const;
};

/// Where a moving volume or a ray first meets another volume.
struct Contact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// The world is flat, with its ground at the height 0: what does not rise above that is walked on, not bumped into.
inline bool IsFloor(const Bounds& bounds) { return bounds.max.y <= 0.1f; }

bool Overlap(const Bounds& a, const Bounds& b);
bool Overlap(const Volume& a, const Volume& b);
/// All that the bounds cover while they go that way.
Bounds Swept(const Bounds& bounds, Vec3 motion);
/// The volumes must be apart at the start.
std::optional<Contact> Sweep(const Volume& moving, Vec3 motion, const Volume& target);
/// A ray that starts inside does not hit. Its direction has the length 1.
std::optional<Contact> Intersect(const Ray& ray, float maxDistance, const Volume& target);

}  // namespace engine
