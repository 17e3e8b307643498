/*
 * Loads the baked mesh of the current level on demand and answers path queries on it through
 * Detour. Current caches one mesh under the level's name; FindPath snaps both ends onto that mesh,
 * searches a chain of polygons between them, then pulls the chain into straight corners. Detour
 * keeps its search nodes inside the query object, even in const calls, so one mesh can serve only
 * one search at a time.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/core/single.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/levels.hpp"

namespace engine {
namespace {

constexpr int kSearchNodes = 2048;
constexpr int kLongestPath = 256;
/// How far from a point the mesh is looked for.
const Vec3 kSearchReach{8, 8, 8};

struct LevelMesh : Single<LevelMesh> {
    std::string level;
    std::unique_ptr<NavMesh> mesh;
};

}  // namespace

struct NavMesh::Detour {
    /// Detour works in these bytes.
    std::string bytes;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    /// Moves the point onto the mesh and gives its polygon, or 0.
    dtPolyRef Snap(Vec3& point) const {
        // The point is both the input and the place where Detour writes its answer, so the search
        // reads from a copy.
        const Vec3 given = point;
        dtPolyRef polygon = 0;
        query.findNearestPoly(&given.x, &kSearchReach.x, &filter, &polygon, &point.x);
        return polygon;
    }
};

const NavMesh* NavMesh::Current() {
    LevelMesh& loaded = LevelMesh::Instance();
    if (loaded.level != Levels::Current()) {
        // The name is stored before the read, so a level with no mesh, or one whose bytes throw,
        // is not read again on the next call, which answers null.
        loaded.level = Levels::Current();
        loaded.mesh.reset();
        const std::string path = "Levels/" + loaded.level;
        if (auto bytes = resources::Read(path, kExtension)) loaded.mesh = std::make_unique<NavMesh>(*bytes, path);
    }
    return loaded.mesh.get();
}

NavMesh::NavMesh(std::string bytes, std::string_view origin) : detour_(std::make_unique<Detour>()) {
    detour_->bytes = std::move(bytes);
    auto* data = reinterpret_cast<unsigned char*>(detour_->bytes.data());
    const size_t size = detour_->bytes.size();
    // The length is checked first because init reads the header at once. The flag 0 leaves the
    // bytes owned by this object; Detour does not free them.
    if (size < sizeof(dtMeshHeader) || dtStatusFailed(detour_->mesh.init(data, static_cast<int>(size), 0)) ||
        dtStatusFailed(detour_->query.init(&detour_->mesh, kSearchNodes))) {
        throw Error("The navigation mesh of {} is damaged", origin);
    }
}

NavMesh::~NavMesh() = default;

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const dtPolyRef start = detour_->Snap(from);
    const dtPolyRef goal = detour_->Snap(to);
    if (!start || !goal) return {};

    std::array<dtPolyRef, kLongestPath> polygons;
    int polygonCount = 0;
    // When the goal cannot be reached, Detour gives the chain to the polygon nearest to it, and
    // the corners below then end there.
    detour_->query.findPath(start, goal, &from.x, &to.x, &detour_->filter, polygons.data(), &polygonCount,
                            kLongestPath);
    if (polygonCount == 0) return {};

    std::array<Vec3, kLongestPath> corners;
    int cornerCount = 0;
    detour_->query.findStraightPath(&from.x, &to.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                                    &cornerCount, kLongestPath);
    // The first corner is the start itself and is dropped: A, B, C becomes B, C. A lone corner, as
    // when start and goal coincide, is kept.
    return {corners.begin() + (cornerCount > 1 ? 1 : 0), corners.begin() + cornerCount};
}

}  // namespace engine
