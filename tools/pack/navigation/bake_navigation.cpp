/*
 * Bakes a level's navigation mesh from its colliders. The solids are collected along with their
 * nodes, the mesh is built or taken from the packer's cache under a key made of their numbers, and
 * the result is written as a resource named after the level.
 */
#include "engine/navigation/nav_mesh.hpp"
#include "pack/level_step.hpp"
#include "pack/navigation/nav_baker.hpp"

namespace pack {
namespace {

using engine::Mat4;
using engine::Template;
using engine::Volume;

struct Solids {
    // Both lists run in step, so an index into one fits the other.
    std::vector<Volume> volumes;
    /// The node of each.
    std::vector<int> nodes;
};

Solids SolidsOf(const Template& level) {
    const std::vector<std::optional<Mat4>> places = PlaceNodes(level);
    Solids solids;
    for (const Template::ComponentEntry& entry : level.components) {
        if (!entry.enabled || !places[entry.node]) continue;
        const auto collider = ColliderOf(entry);
        if (!collider || collider->IsTrigger() || !collider->blocksNavigation) continue;
        solids.volumes.push_back(collider->VolumeAt(*places[entry.node]));
        solids.nodes.push_back(entry.node);
    }
    return solids;
}

/// All that the mesh depends on, as the key of the packer's cache.
std::string Fingerprint(const std::vector<Volume>& solids) {
    std::string text;
    for (const Volume& solid : solids) {
        for (int i = 0; i < 3; ++i)
            text += fmt::format("{} {} {} ", solid.center[i], solid.halfSize[i], solid.rotation[i]);
        text += fmt::format("{} {} {};", solid.rotation[3], solid.radius, solid.isBox);
    }
    return text;
}

void BakeNavigation(Packer& packer, std::string_view levelName, Template& level, const std::vector<Place>& placedAt) {
    const Solids solids = SolidsOf(level);
    std::string mesh;
    try {
        mesh = packer.Cached("navigation", Fingerprint(solids.volumes), [&] { return BakeNavMesh(solids.volumes); });
    } catch (const UnfitSolid& unfit) {
        // The mesh builder knows solids by index alone; the index leads back to the node, and the
        // node to its place in the source.
        throw ContentError(placedAt[solids.nodes[unfit.solid]], unfit.what());
    }
    // A level without ground to walk on gives an empty mesh and gets no file.
    if (!mesh.empty()) packer.WriteResource(fmt::format("Levels/{}{}", levelName, engine::NavMesh::kExtension), mesh);
}

const LevelStep kNavigation("navigation", BakeNavigation);

}  // namespace
}  // namespace pack
