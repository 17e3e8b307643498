#pragma once

#include "pack/sound/voice.hpp"

namespace pack::sound {

/// The reflections of `input` in a room where they take `room` seconds to die away, as long as the input. Each
/// channel hears a slightly different room, which gives a stereo mix its width.
Samples Reflections(const Samples& input, float room, size_t channel);

}  // namespace pack::sound
