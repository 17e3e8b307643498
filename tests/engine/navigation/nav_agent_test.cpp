/*
 * Steers agents towards destinations by running frames, then checks where they stand, how fast
 * they move and which way they face. Two tests use the mesh of the yard level, one runs without a
 * mesh, and the last feeds the mesh loader bad data.
 */
#include "engine/navigation/nav_agent.hpp"

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"

namespace engine {
namespace {

NavAgent& AddAgent(Vec3 position) {
    auto& agent = Node::Create().Add<NavAgent>();
    agent.Host().SetPosition(position);
    agent.speed = 5;
    agent.acceleration = 80;
    agent.angularSpeed = 360;
    return agent;
}

TEST(NavAgent, WalksRoundAWallAndThroughADoor) {
    Levels::LoadNow("yard");
    const Ref<Collider> wall = Node::FindInScene("wall")->Get<Collider>();
    NavAgent& agent = AddAgent({5, 0, 3});
    agent.SetDestination({15, 0, 3});
    // Seven seconds at speed 5 allow 35 units of path for a straight distance of 10. The wall is
    // checked in every frame, so a cut corner fails even if the agent arrives.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Loop::RunFrame(1 / 60.f);
        ASSERT_FALSE(Overlap(Volume::Sphere(agent.Host().Position() + kUp, 0.3f), wall->WorldVolume()));
    }
    EXPECT_LT(glm::distance(agent.Host().Position(), {15, 0, 3}), 0.1f);
    EXPECT_EQ(agent.velocity(), Vec3());
    // The goal lies along +x from the start, so arriving with its face towards -z shows that the
    // agent came round.
    EXPECT_LT(agent.Host().Forward().z, -0.8f);
}

TEST(NavAgent, AdoptsOutsideMovesAndStopsShortOfWhatItCannotReach) {
    Levels::LoadNow("yard");
    NavAgent& agent = AddAgent({15, 0, 3});
    agent.SetDestination({2, 0, 17});
    Loop::RunFor(0.5f);
    // The move comes from outside while the agent is under way, and it must carry on from the new
    // place.
    agent.Host().SetPosition({2, 0, 12});
    Loop::RunFor(1.5f);
    EXPECT_NEAR(agent.Host().Position().x, 2, 0.3f);
    EXPECT_NEAR(agent.Host().Position().z, 15.4f, 0.4f);
}

TEST(NavAgent, WithNoMeshWalksStraightAndBrakesOnlyWhenLeftStopped) {
    NavAgent& agent = AddAgent({});
    // Stop is followed by a new destination before a step runs, so it must not cost speed. Gaining
    // 80 * 0.02 = 1.6 a step gives 1.6, 3.2, 4.8 and then 5, or about 4.89 units in 50 steps.
    for (int step = 0; step < 50; ++step) {
        agent.Stop();
        agent.SetDestination({100, 0, 0});
        Loop::RunFor(0.02f);
    }
    EXPECT_NEAR(agent.Host().Position().x, 4.9f, 0.1f);

    agent.Stop();
    Loop::RunFor(0.02f);
    EXPECT_GT(agent.velocity().x, 0);
    Loop::RunFor(0.1f);
    EXPECT_EQ(agent.velocity(), Vec3());
}

TEST(NavMesh, RefusesDamagedBytes) {
    EXPECT_THROW(NavMesh("", "empty"), Error);
    EXPECT_THROW(NavMesh(std::string(400, 'x'), "noise"), Error);
}

}  // namespace
}  // namespace engine
