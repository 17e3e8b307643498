/*
 * Loads the shipped levels one after another and holds their geometry against the rows of the map
 * table. ForEachArea picks the areas, loads the level and passes map and area to a check, which
 * probes the loaded scene with rays, spheres, navigation paths or a camera. Because the check is a
 * lambda, a failed ASSERT or an early return leaves that area alone and the walk goes on with the
 * next. The physics and navigation queries answer for the current level, so the load has to be
 * finished before a check runs.
 */
#include <gtest/gtest.h>

#include "battle/scenes/n_game_sence.hpp"
#include "engine/display/display.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/state/map_manager.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

using engine::Bounds;
using engine::Color32;
using engine::kUp;
using engine::Physics;

// Serves as the size of a standing figure, as the margin kept from an area's edges, and as the
// allowed miss at the end of a path.
constexpr float kBodyRadius = 0.5f;

/// Holds every level of the map table against its rows.
class BattleLevels : public testing::Test {
protected:
    static void ForEachArea(const std::function<void(const MapVO&, const AreaVO&)>& check) {
        support::LoadShippedTables();
        std::set<std::pair<int, std::string>> seen;
        for (const auto& [id, city] : MapManager::Instance().CityDic) {
            for (const Shared<MapVO>& map : city->maps) {
                for (const Shared<AreaVO>& area : map->areas) {
                    // Rows that share both level and lower corner count as the same area and are
                    // checked once, for the first map that has them.
                    if (!seen.emplace(map->resid, area->minVet).second) continue;
                    SCOPED_TRACE(fmt::format("map {}, area {}", map->id, area->id));
                    Load(std::to_string(map->resid));
                    check(*map, *area);
                }
            }
        }
    }

    static void Load(const std::string& level) {
        // Neighbouring areas of one map share a level, so it is not loaded again for each.
        if (engine::Levels::Current() == level) return;
        const auto load = engine::Levels::Load(level);
        while (!load->isDone) engine::Loop::RunFrame(0.02f);
    }

    static Vec3 Point(const std::string& text) { return VectorUtils::String2Vet3(text); }
    static Bounds Extent(const AreaVO& area) { return {Point(area.minVet), Point(area.maxVet)}; }
    static engine::LayerMask Walls() { return engine::MaskOf({"mapsystem"}); }

    // Clamps the point into the area and measures how far that moved it: a point 0.3 beyond an
    // edge passes with a slack of 0.3 or more. Height is dropped, which relies on the area's
    // corners lying at y 0.
    static bool IsWithin(const AreaVO& area, Vec3 point, float slack = 0) {
        const Bounds extent = Extent(area);
        point.y = 0;
        return glm::distance(glm::clamp(point, extent.min, extent.max), point) <= slack;
    }

    static bool HasRoomAt(const AreaVO& area, Vec3 feet) {
        // The ray starts one unit above the feet and goes down, so the first thing below has to be
        // terrain and not some prop lying on it.
        const auto floor = Physics::Raycast({feet + kUp, -kUp});
        return IsWithin(area, feet) && floor && floor->collider->Host().tag == "Terrain" &&
               Physics::OverlapSphere(feet + kUp * kBodyRadius, kBodyRadius - 0.01f, Walls()).empty();
    }
};

TEST_F(BattleLevels, EachAreaIsWalledInAndHasRoomWhereFiguresAppear) {
    ForEachArea([](const MapVO&, const AreaVO& area) {
        EXPECT_TRUE(HasRoomAt(area, Point(area.playerPos)));
        for (const Shared<AreaMonsterVO>& row : area.monsters) {
            // A monster's position is moved to the centre of its tile: 3.2 becomes 3.5, and -0.4
            // becomes -0.5.
            const Vec3 tileCentre = glm::floor(row->vets()) + Vec3(0.5f, 0, 0.5f);
            // A row without a position names no fixed spot and passes.
            EXPECT_TRUE(row->vet.empty() || HasRoomAt(area, tileCentre)) << row->vet;
        }
        // 72 rays, 5 degrees apart, leave the player's start at height 1. Each must meet a wall,
        // and no further out than the area's edge plus 0.01.
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const Vec3 heading = engine::Euler({0, degrees, 0}) * engine::kForward;
            const auto wall = Physics::Raycast({Point(area.playerPos) + kUp, heading}, Physics::kUnlimited, Walls());
            ASSERT_TRUE(wall && IsWithin(area, wall->point, 0.01f)) << "open toward " << degrees;
        }
    });
}

TEST_F(BattleLevels, MonstersRiseInsideTheAreaEvenWhenThePlayerLeansOnAWall) {
    ForEachArea([](const MapVO&, const AreaVO& area) {
        const Vec3 inset(0.35f, 0, 0.35f);
        for (const Vec3 corner : {Extent(area).min + inset, Extent(area).max - inset}) {
            // The positions are random, so each of the two corners gets 40 draws.
            for (int i = 0; i < 40; ++i) {
                const Vec3 point = NGameSence::GetRandomPos(corner, 7, 10);
                // The centre of the tile is tested, not the raw point.
                ASSERT_TRUE(IsWithin(area, glm::floor(point) + 0.5f)) << point.x << ", " << point.z;
            }
        }
    });
}

TEST_F(BattleLevels, TheWayToTheNextAreaLeadsThroughItsDoorAndThenItsLock) {
    ForEachArea([](const MapVO& map, const AreaVO& area) {
        // An area without a door has no way onward to check.
        if (area.doorname.empty()) return;
        const Ref<Node> door = Node::FindInScene("door/" + area.doorname);
        const Ref<Node> lock = Node::FindInScene("door/" + area.lockname);
        ASSERT_TRUE(door && lock);
        EXPECT_EQ(door->Position().y, 0);
        // A door therefore requires that the map has an area with the following id.
        const AreaVO& next = *map.GetAreaVO(area.id + 1);
        const Vec3 from = Point(area.playerPos) + kUp, to = Point(next.playerPos) + kUp;

        std::vector<Ref<Node>> met;
        // The straight line between the two starts may cross the door and the lock, in that order,
        // and nothing else.
        for (const auto& hit : Physics::RaycastAll({from, to - from}, glm::distance(from, to))) {
            met.emplace_back(hit.collider->Host());
        }
        // The vectors are compared inside EXPECT_TRUE, and the extra parentheses keep the comma in
        // the braces from splitting the macro's argument.
        EXPECT_TRUE(met == (std::vector{door, lock}));
        // The lock hangs one unit above the floor, so the spot below it has to be free ground in
        // the next area.
        EXPECT_TRUE(HasRoomAt(next, lock->Position() - kUp));

        const std::vector<Vec3> path = engine::NavMesh::Current()->FindPath(from - kUp, to - kUp);
        ASSERT_FALSE(path.empty());
        // A path can exist and still stop short, so its last point has to lie close to the goal.
        EXPECT_LT(glm::distance(path.back(), to - kUp), kBodyRadius);
    });
}

/// The battle camera on the widest screen, with a green patch for the player's head and chest.
class Lookout {
public:
    static constexpr Color32 kVoid{255, 0, 255}, kPlayer{0, 255, 0};

    explicit Lookout(Vec3 offset) : offset_(offset) {
        camera_.fieldOfView = 40;
        camera_.clear = engine::ClearFlags::SolidColor;
        camera_.background = {1, 0, 1, 1};
        // The cross product makes the patch's width perpendicular to the camera offset, so it is
        // seen at full width. It is 0.7 wide and reaches from 1 to 1.9 above the feet. An offset
        // straight up would leave no such direction.
        const Vec3 side = engine::Normalized(glm::cross(offset, kUp)) * 0.35f, low = kUp, high = kUp * 1.9f;
        player_.SetQuads({{low - side, {}, kPlayer},
                          {high - side, {}, kPlayer},
                          {high + side, {}, kPlayer},
                          {low + side, {}, kPlayer}});
    }
    // The camera's node stays in the scene after this object, so it is switched off before the
    // next area's camera draws.
    ~Lookout() { camera_.Host().SetActive(false); }

    std::vector<Color32> Look(Vec3 feet) {
        // The fourth column of the matrix is the translation, which puts the patch over the feet.
        player_.transform[3] = engine::Vec4(feet, 1);
        camera_.Host().SetPosition(feet + kUp + offset_);
        camera_.Host().LookAt(feet + kUp);
        return engine::Display::Instance().Capture().pixels;
    }

private:
    Vec3 offset_;
    engine::Camera& camera_ = Node::Create().Add<engine::Camera>();
    engine::Batch player_;
};

TEST_F(BattleLevels, FromNowhereInAnAreaIsTheVoidSeenOrThePlayerHidden) {
    constexpr int kStepsX = 5, kStepsZ = 4;
    engine::Display::Instance().Resize({315, 135});
    ForEachArea([](const MapVO&, const AreaVO& area) {
        Lookout lookout(Point(area.cameraoffset));
        // The player's green pixels at the start are the measure for every other spot of the area.
        // With 200 there, a spot needs more than 50.
        const auto inTheOpen = std::ranges::count(lookout.Look(Point(area.playerPos)), Lookout::kPlayer);
        ASSERT_GT(inTheOpen, 10);
        const Vec3 inset(kBodyRadius, 0, kBodyRadius), first = Extent(area).min + inset,
                                                       last = Extent(area).max - inset;
        // The grid has 6 by 5 points, both edges included, each edge moved inward by a body's
        // radius.
        for (int x = 0; x <= kStepsX; ++x) {
            for (int z = 0; z <= kStepsZ; ++z) {
                const Vec3 feet = glm::mix(first, last, Vec3(float(x) / kStepsX, 0, float(z) / kStepsZ));
                if (!HasRoomAt(area, feet)) continue;
                const std::vector<Color32> view = lookout.Look(feet);
                const std::string place = fmt::format(" from {:.1f}, {:.1f}", feet.x, feet.z);
                // A single pixel of the background colour means that the camera sees past the
                // level.
                EXPECT_EQ(std::ranges::count(view, Lookout::kVoid), 0) << "void" << place;
                EXPECT_GT(std::ranges::count(view, Lookout::kPlayer), inTheOpen / 4) << "hidden" << place;
            }
        }
    });
}

}  // namespace
}  // namespace nightreap
