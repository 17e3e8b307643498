#pragma once

#include "engine/render/model.hpp"
#include "pack/models/entry.hpp"

namespace pack {

/// Bakes the `clips` of a model's source, which may use its `poses`, for the bones that the model has by now.
void AddClips(const Entry& source, engine::Model& model);

}  // namespace pack
