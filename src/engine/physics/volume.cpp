/*
 * Answers the geometric questions of physics: the bounds of a volume, whether two of them overlap,
 * and where a moving volume or a ray first hits. Overlaps and sweeps of volumes build temporary
 * Bullet shapes and use its GJK algorithms. Rays against boxes are solved directly, and rays
 * against capsules and spheres become the sweep of a point.
 */
#include "engine/physics/volume.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_shapes.hpp"

namespace engine {
namespace {

/// Exact, and right for a box of no depth, as every touch on a widget needs.
std::optional<Contact> IntersectBox(const Ray& ray, float maxDistance, const Volume& box) {
    // In the box's own frame its faces lie square to the axes, so each axis can be handled alone.
    const Quat undo = glm::conjugate(box.rotation);
    const Vec3 origin = undo * (ray.origin - box.center);
    const Vec3 direction = undo * ray.direction;
    // From inside the box every near face lies behind the ray, so this stays negative and the ray
    // misses.
    float enter = -1;
    float leave = maxDistance;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces cannot be divided by its direction. It misses if it runs
        // outside them, and otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        // From x = -5 towards +x, a box of half size 1 has its near face at (-1 + 5) / 1 = 4 and
        // its far face at 6.
        const float nearFace = (side * box.halfSize[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (-side * box.halfSize[axis] - origin[axis]) / direction[axis]);
        if (nearFace <= enter) continue;
        enter = nearFace;
        normal = Vec3();
        normal[axis] = side;
    }
    // Equal distances still hit, which is what lets a box without depth be struck.
    if (enter < 0 || enter > leave) return std::nullopt;
    return Contact{enter, ray.At(enter), box.rotation * normal};
}

}  // namespace

Volume Volume::Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

Volume Volume::Capsule(Vec3 from, Vec3 to, float radius) {
    Volume capsule = Sphere((from + to) * 0.5f, radius);
    // Ends that coincide give no direction to normalize, so the result stays a sphere.
    if (NearlyEqual(from, to)) return capsule;
    capsule.rotation = Quat(kUp, glm::normalize(to - from));
    capsule.halfSize.y = glm::distance(from, to) / 2;
    return capsule;
}

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each half size adds its share along every world axis. A capsule of half length 1 and radius
    // 0.5 lying along x reaches 1.5 on x and 0.5 on y and z.
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    return {center - reach, center + reach};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

Bounds Swept(const Bounds& bounds, Vec3 motion) {
    // Only the side that faces the motion grows: 0 to 1 moved by -3 becomes -3 to 1.
    return {bounds.min + glm::min(motion, Vec3()), bounds.max + glm::max(motion, Vec3())};
}

bool Overlap(const Volume& a, const Volume& b) {
    const BulletShape first(a), second(b);
    // Bullet measures between the shapes' cores; their margins are the radius or the rounding around those.
    btGjkEpaSolver2::sResults gap;
    const bool coresApart = btGjkEpaSolver2::Distance(first.Get(), TransformOf(a), second.Get(), TransformOf(b),
                                                      ToBullet(a.center - b.center), gap);
    // Two spheres of radius 0.5 with centres 0.9 apart overlap, as 0.9 is below the 1.0 of their
    // margins. Merely touching counts as well.
    return !coresApart || gap.distance <= first.Get()->getMargin() + second.Get()->getMargin();
}

std::optional<Contact> Sweep(const Volume& moving, Vec3 motion, const Volume& target) {
    const BulletShape mover(moving), obstacle(target);
    const btTransform from = TransformOf(moving), place = TransformOf(target);
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(motion));
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult impact;
    if (!btGjkConvexCast(mover.Get(), obstacle.Get(), &simplex).calcTimeOfImpact(from, to, place, place, impact)) {
        return std::nullopt;
    }
    // The fraction is a share of the motion: 0.25 of a motion of length 8 is a distance of 2.
    return Contact{impact.m_fraction * glm::length(motion), FromBullet(impact.m_hitPoint), FromBullet(impact.m_normal)};
}

std::optional<Contact> Intersect(const Ray& ray, float maxDistance, const Volume& target) {
    if (target.isBox) return IntersectBox(ray, maxDistance, target);
    const Volume tip = Volume::Sphere(ray.origin, 0);
    if (Overlap(tip, target)) return std::nullopt;
    // No point of the target is farther away than this, so even an endless ray becomes a finite
    // sweep without losing a hit. From 10 away, a sphere of radius 1 ends by 11.
    const float farSide = glm::distance(ray.origin, target.center) + target.halfSize.y + target.radius;
    return Sweep(tip, ray.direction * std::min(maxDistance, farSide), target);
}

}  // namespace engine
