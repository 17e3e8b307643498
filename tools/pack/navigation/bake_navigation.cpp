#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/field_transfer.hpp"
#include "pack/level_step.hpp"
#include "pack/navigation/nav_baker.hpp"

namespace pack {
namespace {

using engine::Mat4;
using engine::Template;
using engine::Volume;

/// The world matrix of each node; none for those that start inactive.
std::vector<std::optional<Mat4>> PlaceNodes(const Template& level) {
    std::vector<std::optional<Mat4>> places;
    for (const Template::NodeEntry& node : level.nodes) {
        const std::optional<Mat4> parent = node.parent < 0 ? Mat4(1) : places[node.parent];
        std::optional<Mat4>& place = places.emplace_back();
        if (!parent || !node.active) continue;
        place = glm::scale(glm::translate(*parent, node.position) * glm::mat4_cast(node.rotation), node.scale);
    }
    return places;
}

std::vector<Volume> SolidsOf(const Template& level) {
    const std::vector<std::optional<Mat4>> places = PlaceNodes(level);
    std::vector<Volume> solids;
    for (const Template::ComponentEntry& entry : level.components) {
        if (!entry.enabled || !places[entry.node] || !entry.type->name.ends_with("Collider")) continue;
        const std::unique_ptr<engine::Component> component = entry.type->make();
        engine::ApplyFields(*component, entry.fields, {});
        const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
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
