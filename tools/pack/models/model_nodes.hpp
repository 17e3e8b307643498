#pragma once

#include "engine/render/model.hpp"

namespace pack {

/// A part named "use:effects/fire" stands for that piece.
constexpr std::string_view kPiecePrefix = "use:";

/// The YAML of a node tree that shows the built-in model of that name: a node for each part, with its renderer or lamp.
std::string PieceOf(const engine::Model& model, std::string_view name);

}  // namespace pack
