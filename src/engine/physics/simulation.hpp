#pragma once

#include <deque>
#include <span>

#include "engine/physics/bullet_shapes.hpp"

namespace engine {

struct ColliderState;

/// Bullet's world. It knows only solids: triggers and queries are worked out beside it.
class Simulation {
public:
    Simulation();

    void Step(float seconds) { world_.stepSimulation(seconds, 0); }

private:
    friend class Obstacle;
    friend class Mover;

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

/// A solid collider that collisions do not move: a wall, a door, a kinematic body.
class Obstacle {
public:
    Obstacle(Simulation& simulation, const ColliderState& collider);
    ~Obstacle();

    /// Goes where the collider now is. False when it changed its form, and needs a new obstacle.
    bool Follow(const ColliderState& collider);

private:
    Simulation& simulation_;
    BulletShape shape_;
    btCollisionObject object_;
    uint32_t revision_;
    bool isFloor_;
};

/// The solid colliders of one moving body.
class Mover {
public:
    using Solids = std::span<const ColliderState* const>;

    Mover(Simulation& simulation, Solids solids, float mass, bool meetsFloor);
    ~Mover();

    bool Fits(Solids solids, float mass, bool meetsFloor) const;
    /// Starts a step where the colliders are. `freedom` is 1 along the axes on which it may move, else 0.
    void Launch(Solids solids, Vec3 velocity, Vec3 freedom);

    /// How far the step took it, and how fast it then went.
    Vec3 Travelled() const { return FromBullet(body_.getWorldTransform().getOrigin()) - start_; }
    Vec3 Velocity() const { return FromBullet(body_.getLinearVelocity()); }

private:
    Simulation& simulation_;
    std::deque<BulletShape> shapes_;
    btCompoundShape compound_{false};
    btRigidBody body_;
    Vec3 start_;
    float mass_;
    bool meetsFloor_;
};

}  // namespace engine
