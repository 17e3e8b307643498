/*
 * Runs physics in three phases of the game loop. Before the step it records where the triggers on
 * bodies start. The step sorts the colliders into obstacles and parts of bodies, lets the
 * simulation move the bodies, and then looks for changed trigger touches. Afterwards the bodies
 * are shown between steps. Colliders and bodies on the same node are linked by a raw pointer,
 * which Add and Remove keep up to date.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld() : untouchable_(MaskOf({"UI", "TopUI", "TouchUI", "HUD", "GUI", "Hidden", "DH"})) {
    Loop::At(Phase::BeforeStep).Add(this, &PhysicsWorld::PrepareStep);
    Loop::At(Phase::Physics).Add(this, &PhysicsWorld::Step);
    Loop::At(Phase::AfterSteps).Add(this, &PhysicsWorld::Interpolate);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // Serials only rise and new states go to the end, so the list stays sorted by serial; the
    // binary search in TriggerWatch depends on that.
    ColliderState& state = *colliders_.emplace_back(std::make_unique<ColliderState>(collider, ++lastSerial_));
    for (const auto& body : bodies_) {
        if (&body->body().Host() == &collider.Host()) state.body = body.get();
    }
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(colliders_, [&](const auto& state) { return &state->collider == &collider; });
}

void PhysicsWorld::Add(RigidBody& body) {
    BodyState& added = *bodies_.emplace_back(std::make_unique<BodyState>(body));
    // Both versions of Add look for the other half, so a node's collider and body may arrive in
    // either order.
    for (const auto& state : colliders_) {
        if (&state->collider.Host() == &body.Host()) state->body = &added;
    }
}

void PhysicsWorld::Remove(const RigidBody& body) {
    // The links must go before the body's state is destroyed, or they would dangle.
    for (const auto& state : colliders_) {
        if (state->body && &state->body->body() == &body) state->body = nullptr;
    }
    std::erase_if(bodies_, [&](const auto& state) { return &state->body() == &body; });
}

void PhysicsWorld::PrepareStep() {
    if (bodies_.empty()) return;
    for (const auto& body : bodies_) body->ShowTruePlace();
    for (const auto& state : colliders_) {
        // Cleared for every collider, so one that has since lost its body or stopped being a
        // trigger keeps no old start.
        state->stepStart.reset();
        if (!state->body || !state->collider.IsTrigger()) continue;
        state->Refresh();
        state->stepStart = state->volume.center;
    }
}

void PhysicsWorld::Step() {
    if (bodies_.empty()) return;
    if (!simulation_) simulation_ = std::make_unique<Simulation>();

    // This has to precede BeginStep, because it hands the bodies their solids through Carry.
    const std::vector<ColliderState*> meeting = EnlistColliders();
    for (const auto& body : bodies_) body->BeginStep(*simulation_);
    simulation_->Step(Time::kFixedStep);
    for (const auto& body : bodies_) body->EndStep();

    // The bodies have moved since EnlistColliders refreshed these volumes, and triggers must be
    // tested at the new places.
    for (ColliderState* state : meeting) {
        if (state->body) state->Refresh();
    }
    // Comes last: callbacks may remove colliders, which leaves dead pointers in the list.
    triggers_.Update(meeting);
}

std::vector<ColliderState*> PhysicsWorld::EnlistColliders() {
    std::vector<ColliderState*> meeting;
    for (const auto& state : colliders_) {
        if (untouchable_ & MaskOf(state->collider.Host().Layer())) {
            state->obstacle.reset();
            continue;
        }
        state->Refresh();
        meeting.push_back(state.get());

        const bool solid = !state->collider.IsTrigger();
        const bool carried = state->body && !state->body->body().isKinematic;
        if (solid && carried) state->body->Carry(*state);
        if (!solid || carried) {
            state->obstacle.reset();
        } else if (!state->obstacle || !state->obstacle->Follow(*state)) {
            state->obstacle = std::make_unique<Obstacle>(*simulation_, *state);
        }
    }
    return meeting;
}

void PhysicsWorld::Interpolate() {
    for (const auto& body : bodies_) body->ShowBetweenSteps(Time::StepFraction());
}

}  // namespace engine
