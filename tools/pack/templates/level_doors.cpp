#include <fmt/core.h>

#include "pack/level_step.hpp"

namespace pack {
namespace {

/// A battle finds an area's door and lock as "door/NAME" among the active nodes: ("door", "101/lock1") says that
/// level 101 has one, so that the map rows may ask for it.
void DeclareDoors(Packer& packer, std::string_view levelName, engine::Template& level, const std::vector<Place>&) {
    std::vector<bool> active;
    for (const engine::Template::NodeEntry& node : level.nodes) {
        active.push_back(node.active && (node.parent < 0 || active[node.parent]));
        if (active.back() && node.parent >= 0 && level.nodes[node.parent].name == "door")
            packer.Declare("door", fmt::format("{}/{}", levelName, node.name));
    }
}

const LevelStep kDoors("doors", DeclareDoors);

}  // namespace
}  // namespace pack
