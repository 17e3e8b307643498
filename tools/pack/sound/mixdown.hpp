#pragma once

#include <string>

#include "pack/sound/voice.hpp"

namespace pack::sound {

/// One or two channels of equal length.
using Channels = std::vector<Samples>;

/// Plays a recipe and brings it to its loudness without clipping. A loop's tail is folded onto its start.
Channels MixDown(const Recipe& recipe);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace pack::sound
