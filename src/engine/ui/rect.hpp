#pragma once

#include <array>

#include "engine/core/maths.hpp"

namespace engine::ui {

/// A rectangle along the axes, y up.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest rectangle around this one's transformed corners.
    Rect Transformed(const Mat4& matrix) const;

    bool operator==(const Rect&) const = default;
};

/// A corner, the middle of an edge or the centre: a widget's pivot, or the part of the screen an anchor holds on to.
enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto NamesOf(Side) {
    return std::array{"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"};
}

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 FractionOf(Side side);

}  // namespace engine::ui
