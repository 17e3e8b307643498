/*
 * Declares the free stretches of a level's field by their corners. As the level step "areas", it
 * gathers the colliders placed directly under a node named "field" and turns each gap between
 * neighbouring walls into one name from FieldArea. Nothing is declared unless there are exactly
 * two sides and at least two walls.
 */
#include "pack/templates/level_areas.hpp"

#include <fmt/core.h>

#include <map>

#include "pack/level_step.hpp"

namespace pack {
namespace {

using engine::Template;
using engine::Volume;

/// A battle/field walls its areas in along x between its ends and dividers, and along z between its sides. Each is
/// declared, so that the map rows may ask for their corners.
void DeclareAreas(Packer& packer, std::string_view levelName, Template& level, const std::vector<Place>&) {
    const auto places = PlaceNodes(level);
    // Keyed by centre, so the walls come out in order of x whatever their order in the level; a
    // second wall at the same x is dropped.
    std::map<float, Volume> walls;
    std::vector<Volume> sides;
    for (const Template::ComponentEntry& entry : level.components) {
        const Template::NodeEntry& node = level.nodes[entry.node];
        if (!places[entry.node] || node.parent < 0 || level.nodes[node.parent].name != "field") continue;
        const auto collider = ColliderOf(entry);
        if (!collider) continue;
        const Volume volume = collider->VolumeAt(*places[entry.node]);
        if (node.name == "side") sides.push_back(volume);
        if (node.name == "end" || node.name == "divider") walls.emplace(volume.center.x, volume);
    }
    if (sides.size() != 2 || walls.size() < 2) return;
    const auto [near, far] = std::minmax(sides[0], sides[1], [](auto& a, auto& b) { return a.center.z < b.center.z; });
    const float fromZ = near.center.z + near.halfSize.z, toZ = far.center.z - far.halfSize.z;
    // Areas run between inner faces: walls centred at x 21 and 43, each with half-size 1, give 22
    // to 42.
    for (auto wall = walls.begin(); std::next(wall) != walls.end(); ++wall) {
        const Volume &left = wall->second, &right = std::next(wall)->second;
        const engine::Vec3 min(left.center.x + left.halfSize.x, 0, fromZ),
            max(right.center.x - right.halfSize.x, 0, toZ);
        packer.Declare("area", FieldArea(levelName, min, max));
    }
}

const LevelStep kAreas("areas", DeclareAreas);

}  // namespace

std::string FieldArea(std::string_view levelName, engine::Vec3 min, engine::Vec3 max) {
    return fmt::format("{} {:g},{:g},{:g} {:g},{:g},{:g}", levelName, min.x, min.y, min.z, max.x, max.y, max.z);
}

}  // namespace pack
