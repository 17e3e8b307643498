/*
 * Wraps Bullet's world and the two kinds of object put into it: obstacles, which stay where they
 * are placed, and movers, which are launched anew with a velocity and carried by the step. Both
 * add themselves to the world when built and remove themselves when destroyed, so the simulation
 * must outlive them. Each can report that it no longer matches its colliders, and the caller then
 * replaces it.
 */
#include "engine/physics/simulation.hpp"

#include <algorithm>

#include "engine/physics/collider_state.hpp"

namespace engine {
namespace {

// Bullet pairs two objects only if each one's mask contains the other's group. Obstacles accept
// movers alone, so they are not tested against each other.
enum Group : int { kMovers = 1, kWalls = 2, kFloors = 4 };

/// The share of an overlap that is undone in one step.
constexpr float kSeparationRate = 0.6f;
/// Nothing is stacked on a flat world, so a few rounds settle even a crowd.
constexpr int kSolverRounds = 6;

}  // namespace

Simulation::Simulation() {
    world_.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects only, which spares the sleeping
    // obstacles; Follow has to refresh theirs itself.
    world_.setForceUpdateAllAabbs(false);
    // Overlaps are undone by moving bodies apart, never by giving them speed.
    btContactSolverInfo& solver = world_.getSolverInfo();
    solver.m_splitImpulsePenetrationThreshold = 0;
    // At a rate of 0.6, an overlap of 0.1 shrinks to about 0.04 in one step and 0.016 in two.
    solver.m_erp2 = kSeparationRate;
    solver.m_numIterations = kSolverRounds;
}

Obstacle::Obstacle(Simulation& simulation, const ColliderState& collider)
    : simulation_(simulation),
      shape_(collider.volume),
      revision_(collider.revision),
      isFloor_(IsFloor(collider.bounds)) {
    object_.setCollisionShape(shape_.Get());
    object_.setWorldTransform(TransformOf(collider.volume));
    object_.setFriction(0);
    object_.setActivationState(ISLAND_SLEEPING);
    simulation_.world_.addCollisionObject(&object_, isFloor_ ? kFloors : kWalls, kMovers);
}

// The world holds a plain pointer to the object, so it must be taken out before it dies.
Obstacle::~Obstacle() { simulation_.world_.removeCollisionObject(&object_); }

bool Obstacle::Follow(const ColliderState& collider) {
    if (collider.revision == revision_) return true;
    // The group is fixed when the object joins the world. A floor whose top rises from 0.1 to 0.5
    // becomes a wall, and so needs a new obstacle.
    if (!shape_.Fits(collider.volume) || isFloor_ != IsFloor(collider.bounds)) return false;
    revision_ = collider.revision;
    object_.setWorldTransform(TransformOf(collider.volume));
    simulation_.world_.updateSingleAabb(&object_);
    return true;
}

Mover::Mover(Simulation& simulation, Solids solids, float mass, bool meetsFloor)
    : simulation_(simulation), body_(mass, nullptr, &compound_), mass_(mass), meetsFloor_(meetsFloor) {
    // The deque does not move its shapes as it grows, so pointers to them stay valid. Children
    // start at the identity, and Launch places all but the first.
    for (const ColliderState* solid : solids) {
        compound_.addChildShape(btTransform::getIdentity(), shapes_.emplace_back(solid->volume).Get());
    }
    // Nearly every body has one collider, and pairs of plain shapes are far cheaper than pairs of compounds.
    if (shapes_.size() == 1) body_.setCollisionShape(shapes_.front().Get());
    body_.setFriction(0);
    body_.setAngularFactor(0);
    body_.setFlags(0);
    body_.setActivationState(DISABLE_DEACTIVATION);
    // Placed before it joins the world, so its first bounds are right. Zero freedom holds it still
    // until the next Launch.
    Launch(solids, {}, {});
    simulation_.world_.addRigidBody(&body_, kMovers, kMovers | kWalls | (meetsFloor ? kFloors : 0));
}

Mover::~Mover() { simulation_.world_.removeRigidBody(&body_); }

bool Mover::Fits(Solids solids, float mass, bool meetsFloor) const {
    const auto fits = [](const BulletShape& shape, const ColliderState* solid) { return shape.Fits(solid->volume); };
    // The order and number of the solids count too, since child i of the compound belongs to solid
    // i.
    return mass == mass_ && meetsFloor == meetsFloor_ &&
           std::equal(shapes_.begin(), shapes_.end(), solids.begin(), solids.end(), fits);
}

void Mover::Launch(Solids solids, Vec3 velocity, Vec3 freedom) {
    // The first solid is the body's own frame, so there must be at least one. With the first at x
    // = 5 and a second at x = 7, both unturned, the second child sits at 2.
    const btTransform frame = TransformOf(solids.front()->volume);
    for (size_t i = 1; i < solids.size(); ++i) {
        compound_.updateChildTransform(static_cast<int>(i), frame.inverseTimes(TransformOf(solids[i]->volume)));
    }
    start_ = solids.front()->volume.center;
    body_.setWorldTransform(frame);
    body_.setLinearFactor(ToBullet(freedom));
    body_.setLinearVelocity(ToBullet(velocity));
}

}  // namespace engine
