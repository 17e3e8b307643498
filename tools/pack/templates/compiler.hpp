#pragma once

#include "engine/scene/layers.hpp"
#include "engine/scene/template.hpp"
#include "pack/templates/expander.hpp"

namespace pack {

/// Checks plain nodes against the components' own field lists and turns them into a template. `nodePlaces`, if given,
/// is filled with where each of its nodes was written.
engine::Template CompileTemplate(const std::vector<PlainNode>& roots, const engine::LayerNames& layers, Packer& packer,
                                 std::vector<Place>* nodePlaces = nullptr);

/// Compiles a level's source and runs each `LevelStep` on it.
engine::Template CompileLevel(Packer& packer, Expander& expander, const engine::LayerNames& layers, const Tree& source,
                              std::string_view name);

}  // namespace pack
