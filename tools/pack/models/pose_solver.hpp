#pragma once

#include "engine/render/model.hpp"
#include "pack/models/entry.hpp"

namespace pack {

/// Works out one key's pose, a map from bones to what each does, as an offset for every part of the model.
std::vector<engine::BoneOffset> SolvePose(const engine::Model& model, const Tree& pose, const Scope& scope);

}  // namespace pack
