#pragma once

#include <string>

#include "pack/sound/recipe.hpp"

namespace pack::sound {

/// Fills a track's notes from a pattern such as "A2 - . C3+E3 | x o". Throws on a word that it does not know.
void ReadPattern(const std::string& pattern, Track& track);

}  // namespace pack::sound
