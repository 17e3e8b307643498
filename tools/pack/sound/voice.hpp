#pragma once

#include <vector>

#include "pack/sound/recipe.hpp"

namespace pack::sound {

using Samples = std::vector<float>;

/// The sum of an instrument's layers. Their pitches are multiplied by `frequency`, and those with no length of their
/// own are held for `seconds`.
Samples RenderVoice(const Instrument& instrument, float frequency, float seconds);

/// How many samples last that long.
size_t SampleCount(double seconds);

}  // namespace pack::sound
