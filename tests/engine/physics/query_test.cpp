/*
 * Places colliders and asks casts, overlaps, lines and rays about them without running a step in
 * between, so answers must reflect the scene as it stands at the call. Expected distances come
 * from a walker's radius of 0.4 and the half sizes of boxes.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.hpp"
#include "support/bodies.hpp"

namespace engine {
namespace {

using support::AddBox;
using support::AddWalker;

// Keeps the order of the results, so comparing the string checks sorting as well as membership.
std::string Names(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const auto& collider : colliders) names += collider->Host().name + " ";
    return names;
}

TEST(Queries, OnlyTheAllHitsCastIncludesWhatItStartsIn) {
    // The far one is added first, so creation order cannot pass for order by distance.
    AddWalker("far", {0, 0, 6});
    AddWalker("near", {0, 0, 3});
    AddWalker("touching", {0, 0, 0.5f});
    AddWalker("beside", {1, 0, 4});
    AddWalker("beyond", {0, 0, 9});

    // The direction has length 7, yet the distance comes out as 3 - 0.5 - 0.4 = 2.1, so it must be
    // normalised. "beside" is 1 off the axis, more than the 0.9 of both radii.
    const auto first = Physics::CapsuleCast({}, {0, 2, 0}, 0.5f, {0, 0, 7}, 7);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->Host().name, "near");
    EXPECT_NEAR(first->distance, 2.1f, 0.01f);

    std::vector<Ref<Collider>> all;
    for (const Hit& hit : Physics::CapsuleCastAll({}, {0, 2, 0}, 0.5f, kForward, 7)) all.push_back(hit.collider);
    EXPECT_EQ(Names(all), "touching near far ");
}

TEST(Queries, OverlapsGoByShapeAndLayer) {
    AddWalker("monster", {2.3f, 0, 0}).Host().SetLayer(LayerNamed("Monster"));
    // Its centre is 2.69 away and its surface 2.29, outside the sphere of 2, though on each axis
    // alone it reaches in to 1.5.
    AddWalker("diagonal", {1.9f, 0, 1.9f});
    AddBox("wall", {0, 1, -2.4f}, {100, 2, 1});
    AddBox("off", {}, Vec3(1)).SetEnabled(false);
    // Destroyed with no frame run afterwards, so it must drop out of queries at once.
    AddBox("leaving", {}, Vec3(1)).Host().Destroy();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1, 0}, 2)), "monster wall ");
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1, 0}, 2, MaskOf({"Monster"}))), "monster ");
    EXPECT_EQ(Names(Physics::OverlapCapsule({2.3f, 1, -1}, {2.3f, 1, 3}, 0.1f)), "monster diagonal ");
}

TEST(Queries, LinesStopAtTheFirstSurfaceAsItStandsNow) {
    AddBox("around", {}, Vec3(1));
    BoxCollider& wall = AddBox("wall", {5, 0, 0}, {20, 2, 2});
    // The turn lays the side of 20 along z and a side of 2 along x, which puts the near face at 5
    // - 1 = 4.
    wall.Host().SetEulerAngles({0, 90, 0});
    const auto hit = Physics::Linecast({}, {10, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4, 0.001f);
    EXPECT_NEAR(hit->normal.x, -1, 0.001f);
    EXPECT_FALSE(Physics::Linecast({}, {3.9f, 0, 0}));
    EXPECT_FALSE(Physics::Linecast({2, 0, 0}, {2, 0, 0}));

    // Local z now points along x, so the face moves to 5 - 2 = 3. The field is written directly,
    // and the next query must notice.
    wall.size.z = 4;
    EXPECT_NEAR(Physics::Linecast({}, {10, 0, 0}).value().distance, 3, 0.001f);

    AddWalker("walker", {0, 0, 50});
    EXPECT_NEAR(Physics::Raycast({{0, 1, 0}, kForward}).value().distance, 49.6f, 0.01f);
    EXPECT_FALSE(Physics::Raycast({{0.45f, 1, 0}, kForward}));
}

TEST(Queries, RaysHitFlatWidgetsToThePixel) {
    constexpr float kPixel = 1 / 360.f;
    // The box has no depth, and its edge is 50 pixels from the centre, between the two rays below.
    Node& button = AddBox("button", {}, {100, 40, 0}).Host();
    button.SetLocalScale({kPixel, kPixel, 0});
    button.SetLayer(LayerNamed("GUI"));
    const auto hits = [](float x) {
        return Physics::Raycast({{x * kPixel, 0, -10}, kForward}, Physics::kUnlimited, MaskOf({"GUI"})).has_value();
    };
    EXPECT_TRUE(hits(49.5f));
    EXPECT_FALSE(hits(50.5f));
}

}  // namespace
}  // namespace engine
