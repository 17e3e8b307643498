/*
 * Lays small grids drawn as text and checks the paths, slides and printouts they give, then the
 * tables that turn angles into directions. Lay replaces the shared grid, so a test must call it
 * before it asks for a path. Tiles are named by row and column, where the row runs along x and the
 * column along y; Centre turns such a tile into a point.
 */
#include "framework/path_finding/path_finding.hpp"

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "framework/maths/move_dir_util.hpp"
#include "support/engine_test.hpp"

namespace Loomkit {
namespace {

using engine::Vec2;
using engine::Vec3;
using Utils = PathFinding::Utils;

void Lay(const std::vector<std::string>& rows) {
    Utils::CreateNodes(rows.size(), rows[0].size());
    std::vector<NodeVo> nodes;
    for (int r = 0; r < std::ssize(rows); ++r) {
        // A '.' can be walked on, an 'h' can only be flown over, and any other sign blocks both.
        // Rows must be equally long, since the width comes from the first.
        for (int c = 0; const char tile : rows[r])
            nodes.push_back({tile == '.', tile == 'h', false, Utils::GetKeyByRc(r, c++)});
    }
    Utils::UpdateNodes(nodes);
}

Vec3 Centre(Point2 tile) { return {Utils::GetXByRow(tile.X), Utils::GetYByColumn(tile.Y), 0}; }

TEST(PathFinding, FindsTheSamePathEveryTimeTiesIncluded) {
    struct Case {
        std::vector<std::string> rows;
        Point2 from, to;
        bool flies;
        std::string path;
    };
    const Case cases[] = {
        {{"...", "...", "..."}, {0, 0}, {2, 2}, false, "11 22 "},
        {{".....", ".###.", "....."}, {0, 0}, {2, 4}, false, "10 21 22 23 24 "},
        {{"..h..", "..h..", "..h.."}, {1, 0}, {1, 4}, false, ""},
        {{"..h..", "..h..", "..h.."}, {1, 0}, {1, 4}, true, "11 12 13 14 "},
        {{".#", "#."}, {0, 0}, {1, 1}, false, "11 "},
        {{"...#", "..#.", "..#."}, {0, 0}, {2, 3}, false, "01 02 13 23 "},
        {{".."}, {0, 1}, {0, 1}, false, ""},
    };
    // Paths leave out the starting tile, so staying in place gives an empty one, as does a goal
    // that cannot be reached; value() would throw if there were no path at all. In the second case
    // 01 02 03 14 24 is just as long, so the result pins how ties are broken.
    for (const Case& each : cases) {
        Lay(each.rows);
        const auto path = PathFinding::Find(Centre(each.from), Centre(each.to), each.flies);
        std::string steps;
        for (const auto& step : path.value()) steps += fmt::format("{}{} ", step->Row, step->Column);
        EXPECT_EQ(steps, each.path);
    }
}

TEST(PathFinding, APointOffTheGridHasNoTileAndNoPath) {
    EXPECT_FALSE(PathFinding::Find({}, {}));
    EXPECT_TRUE(support::TakeError("_nodeDict is null"));

    Lay({std::string(100, '.'), std::string(100, '.')});
    // Counted through in rows of 100, column 101 of row 0 would be tile 1 of row 1, so the column
    // itself must be checked.
    EXPECT_FALSE(PathFinding::Find(Centre({0, 0}), Centre({0, 101})));
    EXPECT_TRUE(Utils::IsInBlock(Centre({0, 101})));
    EXPECT_EQ(Utils::GetMoveList(Centre({1, 0}).x, Centre({1, 0}).y).size(), 3u);
}

TEST(PathFinding, MovesSlideAlongBlockedTilesAndTheGridCanBePrinted) {
    Lay({".h", ".#"});
    // The goal tile is blocked, so only one axis moves. The flier may enter the 'h' and moves
    // along y, while the walker cannot and slides along x instead. The z of the result repeats its
    // y.
    EXPECT_EQ(Utils::GetMovePosition(0.1f, 0.2f, 0.9f, 1), Vec3(0.9f, 0.2f, 0.2f));
    EXPECT_EQ(Utils::GetMovePosition(0.1f, 0.2f, 0.9f, 1, true), Vec3(0.1f, 1, 1));

    engine::SetStreamingAssetsPath(support::TestFolder());
    PathFinding::PrintNodes(0, 0, 1, 3);
    // Column 1 is printed first, so y points up: 2 is the 'h', 1 the blocked tile and 0 a free
    // one.
    EXPECT_EQ(engine::ReadFile(support::TestFolder() + "/pathPoint.txt"), "2,1,\n0,0,\n");
}

TEST(Directions, AnglesSnapToTheirSectors) {
    // An angle on a bound belongs to the lower sector: 22.5 gives {1, 0} but 22.6 gives {1, 1}.
    // Half a degree rounds up, so 0.5 yields the sine of one degree, 0.017, and 359.5 wraps round
    // to {1, 0}.
    const std::pair<Vec2, Vec2> vectors[] = {
        {Vector2Util::M8(22.5f), {1, 0}},
        {Vector2Util::M8(22.6f), {1, 1}},
        {Vector2Util::M8(337.5f), {1, -1}},
        {Vector2Util::M8(337.6f), {1, 0}},
        {Vector2Util::M8(NAN), {1, 0}},
        {Vector2Util::M12(120), {-0.57f, 1}},
        {Vector2Util::M16(33.75f), {1, 0.4f}},
        {Vector2Util::M36(105), {-0.17f, 1}},
        {Vector2Util::M36(230), {-0.83f, -1}},
        {Vector2Util::M4(0, 1), {0, 1}},
        {Vector2Util::SinCos(0.5f), {0.999f, 0.017f}},
        {Vector2Util::SinCos(60), {0.499f, 0.866f}},
        {Vector2Util::SinCos(90), {0, 1}},
        {Vector2Util::SinCos(359.5f), {1, 0}},
        {MoveDirUtil::M24(MoveDirEnum::RightUp15), {1, 0.26f}},
        {MoveDirUtil::M4(MoveDirEnum::None), {0, -1}},
    };
    for (int i = 0; const auto& [actual, expected] : vectors) EXPECT_EQ(actual, expected) << "case " << i++;

    EXPECT_EQ(MoveDirUtil::M4(80), MoveDirEnum::Right);
    EXPECT_EQ(MoveDirUtil::M4(100), MoveDirEnum::Up);
    EXPECT_EQ(MoveDirUtil::M8(-1, -1), MoveDirEnum::LeftDown45);
    EXPECT_EQ(MoveDirUtil::GetAngle(MoveDirEnum::LeftDown60), 240);
}

}  // namespace
}  // namespace Loomkit
