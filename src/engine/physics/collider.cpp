/*
 * Turns box, sphere and capsule components into world-space volumes and keeps each one registered
 * with the physics world while it is enabled. The volumes are derived from the node's world matrix
 * on every call and nothing is cached here, so a caller that asks often should hold on to the
 * result.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/scene/fields.hpp"

namespace engine {
namespace {

// The lengths of the matrix columns are the scales. The sign is lost, so a mirrored node gets
// positive sizes too.
Vec3 ScaleOf(const Mat4& world) {
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

/// A volume of no size at a node's point. Its turn comes from x and y alone, as flat nodes have no z.
Volume Placed(const Mat4& world, Vec3 center) {
    const Vec3 right = Normalized(Vec3(world[0])), up = Normalized(Vec3(world[1]));
    return {.center = world * Vec4(center, 1), .rotation = LookRotation(glm::cross(right, up), up)};
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

std::optional<Contact> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Tests this collider alone, whatever its layer. The direction is normalized so that the
    // maximum distance counts in world units.
    return Intersect({ray.origin, Normalized(ray.direction)}, maxDistance, WorldVolume());
}

void Collider::Describe(Fields& field) {
    field("center", center);
    field("trigger", trigger_);
    field("blocksNavigation", blocksNavigation);
}

void Collider::WhenEnabled() { PhysicsWorld::Instance().Add(*this); }

void Collider::WhenDisabled() { PhysicsWorld::Instance().Remove(*this); }

Volume BoxCollider::VolumeAt(const Mat4& world) const {
    Volume box = Placed(world, center);
    box.isBox = true;
    // A size of (2, -1, 0) at scale (3, 1, 1) gives the half size (3, 0.5, 0).
    box.halfSize = glm::abs(size) * ScaleOf(world) * 0.5f;
    return box;
}

void BoxCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("size", size);
}

Volume SphereCollider::VolumeAt(const Mat4& world) const {
    const Vec3 scale = ScaleOf(world);
    // A sphere cannot be stretched, so the largest scale counts.
    return Volume::Sphere(world * Vec4(center, 1), radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
}

Volume CapsuleCollider::VolumeAt(const Mat4& world) const {
    const Vec3 scale = ScaleOf(world);
    Volume capsule = Placed(world, center);
    capsule.radius = radius * std::max(scale.x, scale.z);
    // This is half of the straight part between the caps. Height 2 and radius 0.5 give 0.5; height
    // 1 gives 0, a plain sphere, and anything shorter is held there.
    capsule.halfSize.y = std::max(0.0f, height * scale.y / 2 - capsule.radius);
    return capsule;
}

void CapsuleCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
    field("height", height);
}

}  // namespace engine
