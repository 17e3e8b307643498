#include "pack/navigation/nav_baker.hpp"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/error.hpp"

namespace pack {
namespace {

using engine::Bounds;
using engine::Vec3;
using engine::Volume;

constexpr float kCell = 0.25f;
constexpr float kAgentHeight = 2;
constexpr int kAgentRadiusCells = 2;
/// The ground is flat, so heights play no part and Recast's limits on them are all one cell.
constexpr int kOneCell = 1;
constexpr int kSmallestIslandCells = 16;
constexpr int kSmallestRegionCells = 400;
/// Long, thin polygons mislead the search, which measures between the middles of their edges.
constexpr int kLongestEdgeCells = 24;
constexpr float kOutlineErrorCells = 1;
constexpr int kCornersPerPolygon = 6;
/// Many times the ground of the largest level, and little enough to be worked on with ease.
constexpr double kMostCells = 4'000'000;
/// How far from the middle of the world a solid may reach: many times the largest level, and near enough that a float
/// still tells its cells apart.
constexpr float kFarthest = 100'000;

void Check(bool succeeded) {
    if (!succeeded) throw engine::Error("the navigation mesh cannot be built");
}

/// The corners of what a solid covers of the ground, widened by a margin.
std::array<Vec3, 4> Footprint(Volume solid, float margin) {
    const bool upright = std::abs((solid.rotation * engine::kUp).y) > 0.99f;
    if (!solid.isBox || !upright) solid = {.center = solid.center, .halfSize = solid.WorldBounds().Size() * 0.5f};
    const Vec3 x = solid.rotation * engine::kRight * (solid.halfSize.x + margin);
    const Vec3 z = solid.rotation * engine::kForward * (solid.halfSize.z + margin);
    std::array corners{solid.center - x - z, solid.center - x + z, solid.center + x + z, solid.center + x - z};
    for (Vec3& corner : corners) corner.y = 0;
    return corners;
}

/// The ground that the cells cover.
Bounds Margined(const Bounds& ground) {
    return {{ground.min.x - 1, -kCell, ground.min.z - 1}, {ground.max.x + 1, kAgentHeight, ground.max.z + 1}};
}

/// The ground of the floors, refusing the floor that takes it past its bound.
Bounds GroundOf(const std::vector<Volume>& solids, const std::vector<size_t>& floors) {
    Bounds ground = solids[floors.front()].WorldBounds();
    for (const size_t floor : floors) {
        ground.Include(solids[floor].WorldBounds());
        const Vec3 size = Margined(ground).Size();
        if (!(double(size.x) * size.z <= kMostCells * kCell * kCell)) {
            throw UnfitSolid(floor, fmt::format("with this floor, the ground is {:.0f} by {:.0f} metres, and the "
                                                "navigation covers at most {:.0f} square metres",
                                                size.x, size.z, kMostCells * kCell * kCell));
        }
    }
    return ground;
}

/// Takes the ground through Recast's stages, from cells to polygons.
class MeshBuilder {
public:
    explicit MeshBuilder(Bounds ground) {
        ground = Margined(ground);
        int width = 0, depth = 0;
        rcCalcGridSize(&ground.min.x, &ground.max.x, kCell, &width, &depth);
        Check(rcCreateHeightfield(&context_, cells_, width, depth, &ground.min.x, &ground.max.x, kCell, kCell));
    }

    void LayFloors(const std::vector<Volume>& floors) {
        for (const Volume& floor : floors) {
            const auto corners = Footprint(floor, 0);
            for (const int second : {1, 2}) {
                Check(rcRasterizeTriangle(&context_, &corners[0].x, &corners[second].x, &corners[second + 1].x,
                                          RC_WALKABLE_AREA, cells_));
            }
        }
        Check(rcBuildCompactHeightfield(&context_, kOneCell, kOneCell, cells_, open_));
    }

    /// Cells are blocked by their centres, so a thin wall is widened until it cannot slip between them.
    void Block(const Volume& obstacle) {
        const auto corners = Footprint(obstacle, kCell / 2);
        rcMarkConvexPolyArea(&context_, &corners[0].x, corners.size(), -kAgentHeight, kAgentHeight, RC_NULL_AREA,
                             open_);
    }

    std::string Finish() {
        rcContourSet outlines;
        rcPolyMesh polygons;
        Check(rcErodeWalkableArea(&context_, kAgentRadiusCells, open_) && rcBuildDistanceField(&context_, open_) &&
              rcBuildRegions(&context_, open_, 0, kSmallestIslandCells, kSmallestRegionCells) &&
              rcBuildContours(&context_, open_, kOutlineErrorCells, kLongestEdgeCells, outlines) &&
              rcBuildPolyMesh(&context_, outlines, kCornersPerPolygon, polygons));
        return polygons.npolys > 0 ? Encode(polygons) : std::string();
    }

private:
    static std::string Encode(const rcPolyMesh& polygons) {
        const std::vector<unsigned short> walkable(polygons.npolys, 1);
        dtNavMeshCreateParams mesh{};
        mesh.verts = polygons.verts;
        mesh.vertCount = polygons.nverts;
        mesh.polys = polygons.polys;
        mesh.polyFlags = walkable.data();
        mesh.polyAreas = polygons.areas;
        mesh.polyCount = polygons.npolys;
        mesh.nvp = polygons.nvp;
        mesh.cs = mesh.ch = mesh.walkableClimb = kCell;
        mesh.walkableHeight = kAgentHeight;
        mesh.walkableRadius = kAgentRadiusCells * kCell;
        rcVcopy(mesh.bmin, polygons.bmin);
        rcVcopy(mesh.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&mesh, &data, &size));
        const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
        return {reinterpret_cast<const char*>(data), static_cast<size_t>(size)};
    }

    rcContext context_{false};
    rcHeightfield cells_;
    rcCompactHeightfield open_;
};

}  // namespace

std::string BakeNavMesh(const std::vector<Volume>& solids) {
    std::vector<size_t> floors, obstacles;
    for (size_t i = 0; i < solids.size(); ++i) {
        const Bounds bounds = solids[i].WorldBounds();
        for (const float reach : {bounds.min.x, bounds.min.y, bounds.min.z, bounds.max.x, bounds.max.y, bounds.max.z}) {
            if (!(std::abs(reach) <= kFarthest)) {
                throw UnfitSolid(i, fmt::format("this reaches more than {:.0f} metres from the middle of the world, "
                                                "where the cells of the navigation cannot be told apart",
                                                kFarthest));
            }
        }
        if (bounds.min.y < kAgentHeight) (engine::IsFloor(bounds) ? floors : obstacles).push_back(i);
    }
    if (floors.empty()) return {};

    MeshBuilder builder(GroundOf(solids, floors));
    std::vector<Volume> floorSolids;
    for (const size_t floor : floors) floorSolids.push_back(solids[floor]);
    builder.LayFloors(floorSolids);
    for (const size_t obstacle : obstacles) builder.Block(solids[obstacle]);
    return builder.Finish();
}

}  // namespace pack
