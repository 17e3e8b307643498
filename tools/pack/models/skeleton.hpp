#pragma once

#include "engine/render/model.hpp"
#include "pack/source/tree.hpp"

namespace pack {

/// The part with that name, or the only one whose name ends in those words: "R Hand" finds "Bip001 R Hand".
int FindBone(const engine::Model& model, const Tree& name);

/// The name with its word "R" changed to "L", or the other way round.
std::string OtherSide(const std::string& name);

/// Where a part rests in the model's space. Baked bones rest unturned and unscaled.
engine::Vec3 RestPlace(const engine::Model& model, int part);

}  // namespace pack
