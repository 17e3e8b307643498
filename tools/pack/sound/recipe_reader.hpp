#pragma once

#include <map>
#include <string>

#include "pack/sound/recipe.hpp"
#include "pack/source/tree.hpp"

namespace pack::sound {

using Instruments = std::map<std::string, Instrument>;

/// These refuse a fault with its file and line.
Instruments ReadInstruments(const Tree& tree);
Recipe ReadRecipe(const Tree& tree, const Instruments& instruments);

}  // namespace pack::sound
