#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/maths.hpp"

namespace view {

/// What the command line asks to see. The sheet gets one cell for each thing, place and time.
struct Options {
    static const char* const kUsage;

    std::string output;
    std::vector<std::string> things;
    std::vector<engine::Vec3> places;
    std::vector<float> times;
    std::optional<engine::Vec3> offset;
    std::optional<glm::ivec2> cellSize;
    float fieldOfView = 45;
    std::string clip;
    std::vector<std::pair<std::string, float>> parameters;
    std::string lighting = "lighting/dusk";

    /// Throws when the arguments make no sense.
    static Options Parse(std::span<char*> arguments);
};

}  // namespace view
