#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/physics/collider.hpp"
#include "engine/scene/template.hpp"
#include "pack/packer.hpp"

namespace pack {

/// Registers work on each compiled level before it is written, such as baking its navigation mesh. A step may change
/// the level. Levels are baked side by side, so a step reads the entries and makes no nodes.
struct LevelStep {
    /// `placedAt` tells, for each node, the line of the level's file that placed it: its own, or that of the node
    /// which uses the piece that made it.
    using Work = void (*)(Packer& packer, std::string_view levelName, engine::Template& level,
                          const std::vector<Place>& placedAt);

    LevelStep(std::string_view name, Work work);
};

/// The world matrix of each node; none for those that start inactive.
std::vector<std::optional<engine::Mat4>> PlaceNodes(const engine::Template& level);

/// The collider that a component entry makes; none for any other component.
std::unique_ptr<const engine::Collider> ColliderOf(const engine::Template::ComponentEntry& entry);

}  // namespace pack
