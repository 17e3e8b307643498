#pragma once

#include <string_view>

#include "engine/scene/template.hpp"
#include "pack/packer.hpp"

namespace pack {

/// Registers work on each compiled level before it is written, such as baking its navigation mesh. A step may change
/// the level. Levels are baked side by side, so a step reads the entries and makes no nodes.
struct LevelStep {
    using Work = void (*)(Packer& packer, std::string_view levelName, engine::Template& level);

    LevelStep(std::string_view name, Work work);
};

}  // namespace pack
