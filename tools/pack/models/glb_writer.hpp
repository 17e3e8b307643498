#pragma once

#include "engine/render/model.hpp"

namespace pack {

/// The model as binary glTF 2.0, which `engine::Model::Decode` reads back.
std::string EncodeGlb(const engine::Model& model);

}  // namespace pack
