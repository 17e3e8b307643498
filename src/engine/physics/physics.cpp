/*
 * Answers rays, casts and overlaps by testing the registered colliders one by one. The public
 * calls build a ray or a volume and end up in Gather, which filters by layer, refreshes each state
 * and sorts the hits; Cast adds the sweep and the choice about colliders met at the start. Calls
 * for a single hit take the front of the full list, so they cost as much as those for all.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>

#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {

/// No cast need go farther than across any level.
constexpr float kLongestCast = 1000;

/// Asks `meet` about each collider on those layers, and lists its answers, nearest first.
template <class Meet>
std::vector<Hit> Gather(LayerMask layers, Meet meet) {
    std::vector<Hit> hits;
    for (const auto& state : PhysicsWorld::Instance().colliders()) {
        // The layer is tested before the refresh, so colliders on other layers cost no new volume.
        if (!(layers & MaskOf(state->collider.Host().Layer()))) continue;
        // A node may have moved since the last step, and the answer must fit where it is now.
        state->Refresh();
        const std::optional<Contact> contact = meet(*state);
        if (contact && !state->collider.IsLeaving()) hits.push_back({*contact, state->collider});
    }
    // Equal distances keep the order of the world's list. Overlapping relies on this, as all its
    // hits lie at 0.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> First(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

enum class AtStart { Ignored, Included };

std::vector<Hit> Cast(const Volume& volume, Vec3 direction, float distance, LayerMask layers, AtStart atStart) {
    const Vec3 heading = Normalized(direction);
    // The cap keeps the motion finite: an unlimited distance times a zero component of the heading
    // would be NaN.
    const Vec3 motion = heading * std::min(distance, kLongestCast);
    // The bounds of the whole way sort out distant colliders cheaply, before the exact tests.
    const Bounds covered = Swept(volume.WorldBounds(), motion);
    return Gather(layers, [&](const ColliderState& other) -> std::optional<Contact> {
        if (!Overlap(covered, other.bounds)) return std::nullopt;
        // A volume clear of the other at the start can only meet it by moving, so without motion
        // there is no hit.
        if (!Overlap(volume, other.volume))
            return motion == Vec3() ? std::nullopt : Sweep(volume, motion, other.volume);
        if (atStart == AtStart::Ignored) return std::nullopt;
        // An overlap at the start has no point of first touch, so the volume's own centre stands
        // in, with a direction against the motion.
        return Contact{0, volume.center, -heading};
    });
}

std::vector<Ref<Collider>> Overlapping(const Volume& volume, LayerMask layers) {
    std::vector<Ref<Collider>> colliders;
    // A cast of no length reports just what the volume overlaps where it stands.
    for (const Hit& hit : Cast(volume, {}, 0, layers, AtStart::Included)) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return First(RaycastAll(ray, maxDistance, layers));
}

std::vector<Hit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    return Gather(layers, [&](const ColliderState& other) { return Intersect(unit, maxDistance, other.volume); });
}

std::optional<Hit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // The difference serves as direction only and is normalized later; the separate distance ends
    // the ray at the second point.
    return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlapping(Volume::Sphere(center, radius), layers);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    return Overlapping(Volume::Capsule(from, to, radius), layers);
}

std::optional<Hit> Physics::CapsuleCast(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                        LayerMask layers) {
    return First(Cast(Volume::Capsule(from, to, radius), direction, distance, layers, AtStart::Ignored));
}

std::vector<Hit> Physics::CapsuleCastAll(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                         LayerMask layers) {
    return Cast(Volume::Capsule(from, to, radius), direction, distance, layers, AtStart::Included);
}

}  // namespace engine
