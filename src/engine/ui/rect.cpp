/*
 * Tests and transforms rectangles, and turns a named side into a fraction of a rectangle.
 */
#include "engine/ui/rect.hpp"

namespace engine::ui {

bool Rect::Contains(Vec2 point) const {
    // Points on the edges count as inside, whereas rectangles that only share an edge do not
    // overlap.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 half = Size() * 0.5f;
    // Adding the absolute reach of both half axes covers all four corners; a quarter turn of 40 by
    // 20 gives 20 by 40.
    const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
    return Around(matrix * Vec4(Center(), 0, 1), reach * 2.f);
}

Vec2 FractionOf(Side side) {
    const int index = static_cast<int>(side);
    // Relies on the enum going row by row from the top: Right is 5, so x is 2 * 0.5 = 1 and y is 1
    // - 1 * 0.5 = 0.5.
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

}  // namespace engine::ui
