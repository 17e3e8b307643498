#pragma once

#include "engine/render/model.hpp"
#include "pack/models/model_library.hpp"

namespace pack {

/// Works a model's source out into bones, meshes, lamps and clips.
engine::Model BuildModel(const ModelLibrary& library, const Tree& source);

}  // namespace pack
