#include "engine/navigation/nav_mesh.hpp"
#include "pack/level_step.hpp"
#include "pack/navigation/nav_baker.hpp"

namespace pack {
namespace {

using engine::Mat4;
using engine::Template;
using engine::Volume;

std::vector<Volume> SolidsOf(const Template& level) {
    const std::vector<std::optional<Mat4>> places = PlaceNodes(level);
    std::vector<Volume> solids;
    for (const Template::ComponentEntry& entry : level.components) {
        if (!entry.enabled || !places[entry.node]) continue;
        const auto collider = ColliderOf(entry);
        if (!collider || collider->IsTrigger() || !collider->blocksNavigation) continue;
        solids.push_back(collider->VolumeAt(*places[entry.node]));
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

void BakeNavigation(Packer& packer, std::string_view levelName, Template& level) {
    const std::vector<Volume> solids = SolidsOf(level);
    const std::string mesh = packer.Cached("navigation", Fingerprint(solids), [&] { return BakeNavMesh(solids); });
    if (!mesh.empty()) packer.WriteResource(fmt::format("Levels/{}{}", levelName, engine::NavMesh::kExtension), mesh);
}

const LevelStep kNavigation("navigation", BakeNavigation);

}  // namespace
}  // namespace pack
