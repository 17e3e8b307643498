#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/single.hpp"
#include "framework/path_finding/node_path.hpp"

namespace Loomkit {

/// A* over one grid of tiles in the x-y plane, for walkers and flyers. Rows run along x, columns along y.
class PathFinding final : public engine::Single<PathFinding> {
public:
    using Path = std::vector<engine::Shared<NodePath>>;

    static constexpr float TileSize = 0.64f;
    /// The stride of tile keys, and so the most columns that a grid can have.
    static constexpr int TotalRow = 100;

    /// From the first step to the goal. Empty when there is no way; nothing when either end is off the grid.
    static std::optional<Path> Find(engine::Vec3 start, engine::Vec3 end, bool isFly = false);
    /// Writes a picture of part of the grid to "pathPoint.txt" among the packaged files.
    static void PrintNodes(int minGridX, int minGridY, int maxGridX, int maxGridY);

    /// Builds and asks the grid.
    struct Utils {
        /// Every tile starts blocked.
        static void CreateNodes(int row, int column);
        static void ResetNodes();
        static void UpdateNodes(std::span<const NodeVo> nodes, Point2 start = {});
        static void OpenNode(int key);

        static bool IsInBlock(int key, bool isfly = false);
        static bool IsInBlock(float x, float y, bool isfly = false);
        static bool IsInBlock(engine::Vec3 vet3, bool isfly = false) { return IsInBlock(vet3.x, vet3.y, isfly); }
        static bool IsInHole(int key);
        static bool IsInHole(float x, float y);
        static bool IsInHole(engine::Vec3 vet3) { return IsInHole(vet3.x, vet3.y); }

        static int GetRowByX(float x);
        static int GetColumnByY(float y) { return GetRowByX(y); }
        static float GetXByRow(int row) { return (row + 0.5f) * TileSize; }
        static float GetYByColumn(int column) { return GetXByRow(column); }
        static int GetKeyByRc(int row, int column);
        static int GetKeyByXy(float x, float y) { return GetKeyByRc(GetRowByX(x), GetColumnByY(y)); }
        static int GetKeyByPoint(Point2 point) { return GetKeyByRc(point.X, point.Y); }
        static Point2 GetPointByKey(int key) { return {key / TotalRow, key % TotalRow}; }
        static PointF2 GetPointFByKey(int key);

        /// The centres of the neighbours that walkers may enter.
        static std::vector<PointF2> GetMoveList(float x, float y, std::span<const Point2> directions = _directions);
        /// Where a move ends when it slides along blocked tiles.
        static engine::Vec3 GetMovePosition(float startX, float startY, float endX, float endY, bool isfly = false);
        static engine::Vec3 GetMovePosition(engine::Vec2 start, engine::Vec2 end, bool isfly = false);
    };

private:
    static constexpr std::array<Point2, 8> _directions{
        {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

    static NodePath* Tile(int key);
    static NodePath* Tile(Point2 point);
    static NodePath* TileUnder(float x, float y);

    std::optional<std::unordered_map<int, NodePath>> _nodeDict;
};

}  // namespace Loomkit
