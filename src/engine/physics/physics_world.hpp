#pragma once

#include <memory>
#include <vector>

#include "engine/core/single.hpp"
#include "engine/physics/body_state.hpp"
#include "engine/physics/collider_state.hpp"
#include "engine/physics/trigger_watch.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

/// Every running collider and body, and the fixed step that moves them. Game code uses `Physics` instead.
class PhysicsWorld final : public Object, public Single<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    /// In the order of enabling. Refresh one before reading its volume.
    const std::vector<std::unique_ptr<ColliderState>>& colliders() const { return colliders_; }

private:
    void PrepareStep();
    void Step();
    void Interpolate();
    /// Sorts the colliders into obstacles and parts of bodies, and lists those that meet others.
    std::vector<ColliderState*> EnlistColliders();

    /// Colliders on these layers only answer queries: the interface's, and those of the dying.
    LayerMask untouchable_;
    /// Made for the first body. It outlives the states below, which have their stand-ins in it.
    std::unique_ptr<Simulation> simulation_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    TriggerWatch triggers_;
    uint64_t lastSerial_ = 0;
};

}  // namespace engine
