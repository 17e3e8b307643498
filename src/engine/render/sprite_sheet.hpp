#pragma once

#include <array>

#include "engine/render/image.hpp"

namespace engine {

/// The white pictures that particles, trails and blob shadows are made of. They share one texture, and so draw calls.
enum class SpriteShape { Glow, Disc, Ring, Star, Smoke, Flame, Chip, Splat, Cross };
constexpr auto NamesOf(SpriteShape) {
    return std::array{"glow", "disc", "ring", "star", "smoke", "flame", "chip", "splat", "cross"};
}

Image DrawSpriteSheet();

/// Where on the sheet a point of a shape lies; the shape spans -1 to 1 both ways.
Vec2 SpriteUv(SpriteShape shape, Vec2 point);

}  // namespace engine
