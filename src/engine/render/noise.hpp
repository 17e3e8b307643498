#pragma once

#include <cstdint>

#include "engine/core/maths.hpp"

namespace engine {

/// A fixed random fraction for each pair of numbers.
inline float Hash(int32_t x, int32_t y) {
    uint32_t bits = uint32_t(x) * 0x9e3779b1u + uint32_t(y) * 0x85ebca77u + 0x2545f491u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return float(bits >> 8) / float(1 << 24);
}

/// Rolls between 0 and 1 with about one hill to a unit.
inline float SmoothNoise(Vec2 point) {
    const Vec2 cell = glm::floor(point), within = point - cell;
    const Vec2 ease = within * within * (3.f - 2.f * within);
    const int x = int(cell.x), y = int(cell.y);
    return glm::mix(glm::mix(Hash(x, y), Hash(x + 1, y), ease.x), glm::mix(Hash(x, y + 1), Hash(x + 1, y + 1), ease.x),
                    ease.y);
}

}  // namespace engine
