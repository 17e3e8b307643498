#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

/// A collider that a cast met, and where.
struct Hit : Contact {
    Ref<Collider> collider;
};

/// Questions about the running colliders, triggers too, as they stand right now. Hits come nearest first, overlaps in
/// the order in which the colliders were enabled. Directions need not have the length 1.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// Rays and lines ignore a collider that they start in.
    static std::optional<Hit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kAllLayers);
    static std::vector<Hit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kAllLayers);
    static std::optional<Hit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers);

    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
    /// `from` and `to` are the centres of the capsule's caps.
    static std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = kAllLayers);

    /// The first collider in the capsule's way, ignoring those that it overlaps at the start.
    static std::optional<Hit> CapsuleCast(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                          LayerMask layers = kAllLayers);
    /// All in its way, including those that it overlaps at the start, at the distance 0.
    static std::vector<Hit> CapsuleCastAll(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                           LayerMask layers = kAllLayers);
};

}  // namespace engine
