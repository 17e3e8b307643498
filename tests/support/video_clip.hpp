#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.hpp"

namespace support {

/// Writes a square Theora clip of ten frames a second into the test's folder, and answers with its path. The upper
/// half of each frame has its colour, and the lower half is black.
std::string WriteVideoClip(const std::vector<engine::Color>& frames);

}  // namespace support
