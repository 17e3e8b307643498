#pragma once

#include <array>
#include <vector>

#include "engine/core/shared.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

/// What one widget draws: quads on one texture.
struct Shape {
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    /// How many of the window's real pixels a unit covers.
    float pixelsPerUnit = 1;
    Shared<Texture> texture;
    /// Four a quad, going round it.
    std::vector<Corner> corners;

    /// `uv.min` belongs to the bottom left corner and `uv.max` to the top right one.
    void Add(const Rect& place, const Rect& uv, Color color) { Add(place, uv, color, color); }
    void Add(const Rect& place, const Rect& uv, Color top, Color bottom);
};

}  // namespace engine::ui
