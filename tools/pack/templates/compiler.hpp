#pragma once

#include "engine/scene/layers.hpp"
#include "engine/scene/template.hpp"
#include "pack/templates/expander.hpp"

namespace pack {

/// Checks plain nodes against the components' own field lists and turns them into a template.
engine::Template CompileTemplate(const std::vector<PlainNode>& roots, const engine::LayerNames& layers, Packer& packer);

}  // namespace pack
