#include "engine/text/numbers.hpp"
#include "framework/log/debug_print.hpp"
#include "framework/path_finding/path_finding.hpp"

namespace Loomkit {

using Utils = PathFinding::Utils;

NodePath* PathFinding::Tile(int key) {
    auto& grid = Instance()._nodeDict;
    if (!grid) throw engine::Error("_nodeDict is null");
    const auto found = grid->find(key);
    return found == grid->end() ? nullptr : &found->second;
}

NodePath* PathFinding::Tile(Point2 point) {
    // A column off the grid has the key of a tile in another row.
    NodePath* tile = Tile(Utils::GetKeyByPoint(point));
    return tile && tile->Row == point.X && tile->Column == point.Y ? tile : nullptr;
}

NodePath* PathFinding::TileUnder(float x, float y) { return Tile({Utils::GetRowByX(x), Utils::GetColumnByY(y)}); }

void Utils::CreateNodes(int row, int column) {
    auto& grid = Instance()._nodeDict.emplace();
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < std::min(column, TotalRow); ++c) grid.emplace(GetKeyByRc(r, c), NodePath(r, c, false));
    }
}

void Utils::ResetNodes() {
    if (!Instance()._nodeDict) return;
    for (auto& [key, tile] : *Instance()._nodeDict) tile.Cross = tile.CrossFly = false;
}

void Utils::UpdateNodes(std::span<const NodeVo> nodes, Point2 start) {
    for (const NodeVo& node : nodes) {
        const Point2 point = GetPointByKey(node.Key) + start;
        if (NodePath* tile = Tile(point)) {
            tile->Cross = node.Cross;
            tile->CrossFly = node.CrossFly;
        } else {
            DebugPrint::LogError(fmt::format(" [PathFinding.Utils.UpdateNodes]: {}", GetKeyByPoint(point)));
        }
    }
}

void Utils::OpenNode(int key) {
    if (NodePath* tile = Tile(key)) tile->Cross = true;
}

bool Utils::IsInBlock(int key, bool isfly) { return !Tile(key) || !Tile(key)->IsPassable(isfly); }
bool Utils::IsInBlock(float x, float y, bool isfly) { return !TileUnder(x, y) || IsInBlock(GetKeyByXy(x, y), isfly); }
bool Utils::IsInHole(int key) { return Tile(key) && Tile(key)->CrossFly; }
bool Utils::IsInHole(float x, float y) { return TileUnder(x, y) && IsInHole(GetKeyByXy(x, y)); }

int Utils::GetRowByX(float x) { return engine::ToInt(x / TileSize); }
int Utils::GetKeyByRc(int row, int column) { return engine::WrapAdd(engine::WrapMultiply(row, TotalRow), column); }

PointF2 Utils::GetPointFByKey(int key) {
    const Point2 point = GetPointByKey(key);
    return {GetXByRow(point.X), GetYByColumn(point.Y)};
}

std::vector<PointF2> Utils::GetMoveList(float x, float y, std::span<const Point2> directions) {
    std::vector<PointF2> centres;
    for (const Point2 step : directions) {
        const NodePath* tile = Tile({engine::WrapAdd(GetRowByX(x), step.X), engine::WrapAdd(GetColumnByY(y), step.Y)});
        if (tile && tile->Cross) centres.push_back(GetPointFByKey(tile->Key));
    }
    return centres;
}

engine::Vec3 Utils::GetMovePosition(float startX, float startY, float endX, float endY, bool isfly) {
    for (const PointF2 place : {PointF2{endX, endY}, PointF2{startX, endY}, PointF2{endX, startY}}) {
        if (!IsInBlock(place.X, place.Y, isfly)) return place.Vector3();
    }
    return PointF2{startX, startY}.Vector3();
}

engine::Vec3 Utils::GetMovePosition(engine::Vec2 start, engine::Vec2 end, bool isfly) {
    return GetMovePosition(start.x, start.y, end.x, end.y, isfly);
}

}  // namespace Loomkit
