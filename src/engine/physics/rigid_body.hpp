#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The bits of `RigidBody::constraints`.
enum Constraint : int {
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    /// 116: slides over the ground.
    kSliding = kFreezePositionY | kFreezeRotation,
    /// 126: nothing moves it but a write to its node.
    kPinned = kFreezePositionX | kFreezePositionZ | kSliding,
};

/// Lets physics move its node, and makes the node's colliders set off triggers. A write to the node's transform wins
/// and teleports it. Bodies have no friction, never sleep and are never turned by a collision.
class RigidBody final : public Component {
public:
    Vec3 velocity;
    float mass = 1;
    int constraints = 0;
    bool useGravity = true;
    /// A kinematic body is moved by code alone, and pushes the others away.
    bool isKinematic = false;
    /// Shows the node between its last two places in frames that fall between steps.
    bool interpolate = false;

    void FreezeRotation() { constraints |= kFreezeRotation; }
    /// Acts for the next step, whatever the mass.
    void AddAcceleration(Vec3 acceleration) { acceleration_ += acceleration; }

    void Describe(Fields& field) override;

private:
    friend class BodyState;

    void WhenEnabled() override;
    void WhenDisabled() override;

    Vec3 acceleration_;
};

}  // namespace engine
