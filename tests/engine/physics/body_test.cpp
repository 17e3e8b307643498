/*
 * Runs bodies through fixed steps against walls, floors and one another, and compares their final
 * places with worked-out distances. Most tests go through Walk, which steers the body before each
 * step. The expected gaps follow from a walker's radius of 0.4.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/loop.hpp"
#include "support/bodies.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using support::AddBox;
using support::AddWalker;

/// Steers as the game's characters do: by the acceleration that reaches the velocity in one step.
void Steer(RigidBody& body, Vec3 velocity) { body.AddAcceleration((velocity - body.velocity) / Time::kFixedStep); }

// Steers afresh before every step, so speed lost to a contact is asked for again and the body
// keeps pressing against what blocks it.
Vec3 Walk(RigidBody& body, Vec3 velocity, int steps) {
    while (steps-- > 0) {
        Steer(body, velocity);
        Loop::RunFor(Time::kFixedStep);
    }
    return body.Host().Position();
}

// The near face is at 2.25 - 0.5 / 2 = 2, so a walker of radius 0.4 stops with its centre at 1.6.
BoxCollider& AddWallAtX2() { return AddBox("wall", {2.25f, 1, 0}, {0.5f, 2, 100}); }

TEST(Bodies, SlideAlongAWallAndStayInThePlane) {
    // The top of the floor is at -0.45 + 0.5 = 0.05, slightly above the walker's feet, yet contact
    // with it must not lift the walker.
    AddBox("floor", {0, -0.45f, 0}, {100, 1, 100});
    AddWallAtX2();
    RigidBody& body = AddWalker("walker", {});
    const Vec3 place = Walk(body, {4, 0, 4}, 100);
    EXPECT_NEAR(place.x, 1.6f, 0.02f);
    EXPECT_EQ(place.y, 0);
    // 100 steps of 0.02 s at speed 4 make 8, so the wall takes nothing from the motion along it.
    EXPECT_NEAR(place.z, 8, 0.01f);
    EXPECT_NEAR(body.velocity.x, 0, 0.01f);
}

TEST(Bodies, PassAWallOnlyWhenItIsOutOfTheWay) {
    using Change = void (*)(BoxCollider & wall, Node & walker);
    const std::pair<const char*, Change> cases[] = {
        {"disabled", [](BoxCollider& wall, Node&) { wall.SetEnabled(false); }},
        {"trigger", [](BoxCollider& wall, Node&) { wall.SetTrigger(true); }},
        {"sunk",
         [](BoxCollider& wall, Node&) {
             wall.Host().Translate({0, -5, 0});
         }},
        {"moved",
         [](BoxCollider& wall, Node&) {
             wall.Host().Translate({20, 0, 0});
         }},
        {"interface", [](BoxCollider& wall, Node&) { wall.Host().SetLayer(LayerNamed("GUI")); }},
        {"dying", [](BoxCollider&, Node& walker) { walker.SetLayer(LayerNamed("DH")); }},
        {"teleported",
         [](BoxCollider&, Node& walker) {
             walker.SetPosition({3, 0, 0});
         }},
    };
    for (const auto& [name, change] : cases) {
        // A fresh engine for each case keeps earlier walls and walkers out of the way.
        support::RestartEngine();
        BoxCollider& wall = AddWallAtX2();
        RigidBody& body = AddWalker("walker", {});
        // The walker is already pressed against the wall when the change comes, so a contact that
        // outlived the change would still hold it. Freed at about 1.6, it covers 5 more units in
        // 50 steps and passes 6.
        ASSERT_LT(Walk(body, {5, 0, 0}, 50).x, 1.7f) << name;
        change(wall, body.Host());
        EXPECT_GT(Walk(body, {5, 0, 0}, 50).x, 6) << name;
    }
}

TEST(Bodies, CollideWithTheWidestOfTheirColliders) {
    AddWallAtX2();
    RigidBody& body = AddWalker("walker", {});
    Walk(body, {1, 0, 0}, 5);
    // Added after the body has taken some steps, so the wider shape must be picked up later. It
    // stops the body at 2 - 0.8 = 1.2.
    auto& belly = body.Host().Add<SphereCollider>();
    belly.radius = 0.8f;
    belly.center = {0, 1, 0};
    EXPECT_NEAR(Walk(body, {3, 0, 0}, 50).x, 1.2f, 0.03f);
}

TEST(Bodies, PinnedAndKinematicOnesAreNotPushed) {
    RigidBody& pinned = AddWalker("pinned", {2, 0, 0});
    pinned.constraints = kPinned;
    RigidBody& kinematic = AddWalker("kinematic", {-2, 0, 0});
    kinematic.isKinematic = true;
    RigidBody& pusher = AddWalker("pusher", {});
    // Two radii of 0.4 keep the centres 0.8 apart, hence 2 - 0.8 = 1.2.
    EXPECT_NEAR(Walk(pusher, {3, 0, 0}, 50).x, 1.2f, 0.03f);
    EXPECT_NEAR(Walk(pusher, {-3, 0, 0}, 100).x, -1.2f, 0.03f);
    EXPECT_EQ(pinned.Host().Position(), Vec3(2, 0, 0));
    EXPECT_EQ(kinematic.Host().Position(), Vec3(-2, 0, 0));
}

TEST(Bodies, AFreeOneFallsOntoTheFloor) {
    AddBox("floor", {0, -0.5f, 0}, {100, 1, 100});
    RigidBody& body = AddWalker("walker", {0, 2, 0});
    // Replaces the constraints AddWalker left, so that only rotation stays frozen and the body can
    // fall.
    body.constraints = kFreezeRotation;
    Loop::RunFor(2);
    EXPECT_NEAR(body.Host().Position().y, 0, 0.03f);
}

TEST(Bodies, AnInterpolatedOneMovesEvenlyInEveryFrameUntilItIsTeleported) {
    RigidBody& body = AddWalker("walker", {});
    body.interpolate = true;
    body.velocity = {6, 0, 0};
    Loop::RunFor(0.1f);
    // Frames of 1/60 s do not line up with steps of 0.02 s, so without interpolation a frame would
    // show a move of 0 or 0.12 instead of an even 6 / 60 = 0.1.
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.Host().Position().x;
        Loop::RunFrame(1 / 60.f);
        EXPECT_NEAR(body.Host().Position().x - before, 0.1f, 0.001f);
    }
    body.Host().SetPosition({50, 0, 0});
    Loop::RunFor(0.1f);
    // The body travels about 0.6 from the new place. The tolerance allows for the shown position
    // lagging behind the step, but not for a glide from the old one.
    EXPECT_NEAR(body.Host().Position().x, 50.55f, 0.1f);
}

std::vector<Vec3> CrowdAfterTwoSeconds() {
    std::vector<Ref<RigidBody>> crowd;
    // Thirty walkers stand 12 degrees apart on a circle of radius 5. Two seconds at speed 3 would
    // carry them 6 units, so they all jam together in the middle.
    for (int i = 0; i < 30; ++i) crowd.push_back(AddWalker("walker", Euler({0, i * 12, 0}) * kForward * 5.f));
    for (int step = 0; step < 100; ++step) {
        for (const auto& body : crowd) Steer(*body, Normalized(-body->Host().Position()) * 3.f);
        Loop::RunFor(Time::kFixedStep);
    }
    std::vector<Vec3> places;
    for (const auto& body : crowd) places.push_back(body->Host().Position());
    return places;
}

TEST(Bodies, ACrowdKeepsApartAndRepeatsExactly) {
    const std::vector<Vec3> first = CrowdAfterTwoSeconds();
    for (size_t i = 0; i < first.size(); ++i) {
        // Touching walkers are 0.8 apart, so this tolerates an overlap of up to 0.1 in the crush.
        for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(first[i], first[j]), 0.7f);
    }
    support::RestartEngine();
    // The floats are compared exactly, so the outcome must not depend on anything that differs
    // between two runs, such as memory addresses.
    EXPECT_EQ(CrowdAfterTwoSeconds(), first);
}

}  // namespace
}  // namespace engine
