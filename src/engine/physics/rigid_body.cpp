/*
 * Makes the body a registered component with named fields, and keeps it in the physics world only
 * while it is enabled; its velocity and pending acceleration are not among those fields.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& field) {
    field("mass", mass);
    field("constraints", constraints);
    field("useGravity", useGravity);
    field("isKinematic", isKinematic);
    field("interpolate", interpolate);
}

void RigidBody::WhenEnabled() { PhysicsWorld::Instance().Add(*this); }

void RigidBody::WhenDisabled() { PhysicsWorld::Instance().Remove(*this); }

}  // namespace engine
