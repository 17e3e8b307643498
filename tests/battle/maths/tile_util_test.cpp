/*
 * Checks the conversions between positions, tiles, eight directions and angles. The headings
 * passed in carry a height of 3, so a result that let height count would come out wrong. Angles
 * are cut to whole degrees, which is why many inputs end in a half.
 */
#include "battle/maths/tile_util.hpp"

#include "battle/firing_range.hpp"
#include "engine/render/camera.hpp"

namespace nightreap {
namespace {

/// Anticlockwise from east.
Vec3 Heading(float degrees) { return {std::cos(glm::radians(degrees)), 3, std::sin(glm::radians(degrees))}; }

using Tiles = FiringRange;

TEST_F(Tiles, PositionsRoundDownToTilesAndComeBackAsTheirCentres) {
    EXPECT_EQ(TileUtil::changePixsToTile({-0.5f, 7, 2.99f}), Vec2(-1, 2));
    // The way back cuts toward zero before adding the half: 34.9 gives 34.5, and -1.5 gives -1 +
    // 0.5.
    EXPECT_EQ(TileUtil::changeTileToPixs(34.9f, -1.5f), Vec3(34.5f, 0, -0.5f));
    // The wall fills z 3 to 4, so tile 3 is blocked and tile 2 is free.
    AddWall(3);
    EXPECT_TRUE(TileUtil::CheckCanMove(0, 2));
    EXPECT_FALSE(TileUtil::CheckCanMove(0, 3));
}

TEST_F(Tiles, TheAxesTakeNarrowSectorsOfTheCompassAndTheDiagonalsWideOnes) {
    for (int dir = 1; dir <= 8; ++dir) {
        // Odd directions are the axes. The angles tried are 9 degrees either side of an axis and
        // 34 either side of a diagonal.
        const float reach = dir % 2 == 1 ? 9 : 34;
        for (const float off : {-reach, reach}) {
            const float angle = static_cast<float>(TileUtil::GetAngleByDir(dir)) + off;
            EXPECT_EQ(TileUtil::GetDir(Heading(angle), engine::kRight), dir) << angle;
        }
        const Vec2 step = TileUtil::GetMoveStep(dir) * 0.3f;
        EXPECT_EQ(TileUtil::GetDir(step.x, step.y), dir);
    }
    EXPECT_EQ(TileUtil::GetDir(0.f, 0.f), TileUtil::noDir);
}

TEST_F(Tiles, AnglesGoAllTheWayRoundAndTheStickTurnsWithTheCamera) {
    EXPECT_EQ(TileUtil::GetRotation({0, 0, -1}, engine::kForward), 180);
    // 59.5 anticlockwise from east is 30.5 clockwise from +z.
    EXPECT_EQ(TileUtil::GetRotation(Heading(59.5f), engine::kForward), 30);
    EXPECT_EQ(TileUtil::GetRotation(Heading(120.5f), engine::kForward), 329);
    // GetRotation2 counts the other way, so 30.5 clockwise of +x comes out as 329.5, cut to 329.
    EXPECT_EQ(TileUtil::GetRotation2(Heading(-30.5f), engine::kRight), 329);
    EXPECT_EQ(TileUtil::GetMoveTypeDir(engine::kForward, -engine::kRight), 4);
    EXPECT_EQ(TileUtil::GetMoveTypeDir(engine::kForward, engine::kRight), 6);
    EXPECT_NEAR(TileUtil::AngleAroundAxis({0, 5, 1}, {-1, 2, 0}, engine::kUp), -90, 0.01);

    Node& camera = Node::Create("camera");
    camera.tag = "MainCamera";
    camera.Add<engine::Camera>();
    camera.SetEulerAngles({50, 45.5f, 0});
    EXPECT_EQ(TileUtil::GetFireAngle({0, 1}), 45);
    // Left is -90, plus the camera's 45.5 is -44.5, which wraps to 315.5.
    EXPECT_EQ(TileUtil::GetFireAngle({-1, 0}), 315);
}

}  // namespace
}  // namespace nightreap
