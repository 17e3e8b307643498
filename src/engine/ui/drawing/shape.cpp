/*
 * Appends the four corners of a quad clockwise from the bottom left, giving the top colour to the
 * upper two.
 */
#include "engine/ui/drawing/shape.hpp"

namespace engine::ui {

void Shape::Add(const Rect& place, const Rect& uv, Color top, Color bottom) {
    corners.push_back({place.min, uv.min, bottom});
    corners.push_back({{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, top});
    corners.push_back({place.max, uv.max, top});
    corners.push_back({{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, bottom});
}

}  // namespace engine::ui
