/*
 * Places ready-made physics objects for tests: a box with a collider alone, and a walker with a
 * capsule and a rigid body on one node.
 */
#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace support {

inline engine::BoxCollider& AddBox(const std::string& name, engine::Vec3 position, engine::Vec3 size) {
    engine::Node& node = engine::Node::Create(name);
    node.SetPosition(position);
    auto& box = node.Add<engine::BoxCollider>();
    box.size = size;
    return box;
}

/// A sliding capsule of the radius 0.4 and the height 2, standing on the ground.
inline engine::RigidBody& AddWalker(const std::string& name, engine::Vec3 position) {
    engine::Node& node = engine::Node::Create(name);
    node.SetPosition(position);
    auto& capsule = node.Add<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 2;
    // Half the height above the node, so the capsule's foot is at the given position: 1 - 2 / 2 =
    // 0.
    capsule.center = {0, 1, 0};
    auto& body = node.Add<engine::RigidBody>();
    body.constraints = engine::kSliding;
    return body;
}

}  // namespace support
