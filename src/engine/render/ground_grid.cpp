/*
 * Stores heights or shares on a flat grid of squares. Values start at 0, `Raise` lifts them to the
 * triangles above, and `Ramp` and `Blur` then rework the whole grid in place.
 */
#include "engine/render/ground_grid.hpp"

namespace engine {
namespace {

constexpr float kSquaresPerUnit = 10;
constexpr float kMostSquares = 700'000;
constexpr float kLongestGroundSide = 2040;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

GroundGrid::GroundGrid(const Bounds& bounds) : origin_(bounds.min.x, bounds.min.z) {
    const Vec2 extent = glm::max(Vec2(bounds.Size().x, bounds.Size().z), 1.f);
    // The tightest limit wins. Ground of 200 by 100 allows 10, 5.92 and 10.2 squares per unit, so
    // it gets 5.92 and a grid of 1184 by 592.
    density_ = std::min({kSquaresPerUnit, std::sqrt(kMostSquares / (extent.x * extent.y)),
                         kLongestGroundSide / std::max(extent.x, extent.y)});
    size_ = glm::ceil(extent * density_);
    values_.resize(size_t(size_.x) * size_.y);
}

glm::ivec2 GroundGrid::SquareAt(Vec2 place) const {
    const Vec2 square = (place - origin_) * density_;
    // In a row of 100 squares, 250 gives 99 and -3 gives 0.
    const auto inside = [](float value, int size) { return value > 0 ? int(std::min(value, size - 1.f)) : 0; };
    return {inside(square.x, size_.x), inside(square.y, size_.y)};
}

float GroundGrid::ValueAt(Vec2 place) const {
    const glm::ivec2 square = SquareAt(place);
    return At(square.x, square.y);
}

void GroundGrid::Raise(Vec3 a, Vec3 b, Vec3 c) {
    const Vec2 corner(a.x, a.z), toB = Vec2(b.x, b.z) - corner, toC = Vec2(c.x, c.z) - corner;
    const float area = Cross(toB, toC);
    // Seen from above, an upright triangle has no area to divide by.
    if (std::abs(area) < 1e-6f) return;
    const glm::ivec2 low = SquareAt(corner + glm::min(glm::min(toB, toC), 0.f));
    const glm::ivec2 high = SquareAt(corner + glm::max(glm::max(toB, toC), 0.f));
    // The shares change evenly along a row, so each square needs just one addition.
    const Vec2 shareStep = Vec2(toC.y, -toB.y) / (area * density_);
    for (int y = low.y; y <= high.y; ++y) {
        const Vec2 start = CenterOf(low.x, y) - corner;
        // The shares of b and c in the point.
        Vec2 share = Vec2(Cross(start, toC), Cross(toB, start)) / area;
        for (int x = low.x; x <= high.x; ++x, share += shareStep) {
            // Dividing by the signed area makes this test work for either winding. It also rejects
            // edge squares that `SquareAt` chose for a triangle outside the grid.
            if (share.x < 0 || share.y < 0 || share.x + share.y > 1) continue;
            At(x, y) = std::max(At(x, y), a.y + share.x * (b.y - a.y) + share.y * (c.y - a.y));
        }
    }
}

void GroundGrid::Ramp(float low, float high) {
    for (float& value : values_) value = std::clamp((value - low) / (high - low), 0.f, 1.f);
}

void GroundGrid::Blur(float radius) {
    const int reach = std::max(1, int(radius * density_));
    BlurAlong(0, reach);
    BlurAlong(1, reach);
}

void GroundGrid::BlurAlong(int axis, int reach) {
    const int length = size_[axis];
    const size_t step = axis == 0 ? 1 : size_.x, lineStep = axis == 0 ? size_.x : 1;
    // Running sums give any window by one subtraction and keep the old values while the line is
    // overwritten.
    std::vector<float> sums(length + 1);
    for (int line = 0; line < size_[1 - axis]; ++line) {
        float* values = &values_[line * lineStep];
        for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + values[i * step];
        for (int i = 0; i < length; ++i) {
            const int from = std::max(i - reach, 0), to = std::min(i + reach + 1, length);
            // At the ends the window is shorter and so is the divisor: with reach 1, the values 3,
            // 0, 0 become 1.5, 1, 0.
            values[i * step] = (sums[to] - sums[from]) / float(to - from);
        }
    }
}

}  // namespace engine
