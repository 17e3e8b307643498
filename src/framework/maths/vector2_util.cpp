/*
 * Measures angles from coordinates and snaps them to evenly spaced directions. Vectors for snapped
 * directions come from a small slope table for angles up to 45 degrees, turned by quarter turns to
 * cover the full circle.
 */
#include "framework/maths/vector2_util.hpp"

#include <cmath>

namespace Loomkit {
namespace {

constexpr float kDegreesARadian = 57.29578f;

/// The smaller component of a snapped direction, by its angle to the nearer axis.
const engine::Curve kSlopes{
    {{0, 0}, {10, 0.17f}, {15, 0.26f}, {20, 0.36f}, {22.5f, 0.4f}, {30, 0.57f}, {40, 0.83f}, {45, 1}}};

// Cuts towards zero, so 0.86603 becomes 0.866. A value within rounding error of one half gives
// 0.499 with its sign. Adding 0.0 turns a negative zero into a plain one.
float CutToThousandths(double value) {
    const double thousandths = std::abs(std::abs(value) - 0.5) < 1e-9 ? std::copysign(499, value) : value * 1000;
    return static_cast<float>(std::trunc(thousandths) / 1000 + 0.0);
}

}  // namespace

float Vector2Util::GetAngle180(float x, float y) { return std::atan2(y, x) * kDegreesARadian; }

// Moves the negative half up by a turn: straight down is -90 and becomes 270.
float Vector2Util::GetAngle360(float x, float y) {
    const float angle = GetAngle180(x, y);
    return angle < 0 ? angle + 360 : angle;
}

float Vector2Util::SnapAngle(float angle, int count) {
    const double step = 360.0 / count, sector = std::ceil(angle / step - 0.5);
    return sector >= 1 && sector < count ? static_cast<float>(sector * step) : 0;
}

// For 135 degrees there are 2 quarter turns and -45 is left over, which gives (1, -1); turning
// twice yields (1, 1) and then (-1, 1).
engine::Vec2 Vector2Util::Snap(float angle, int count) {
    const float direction = SnapAngle(angle, count);
    const int quarterTurns = static_cast<int>(std::round(direction / 90));
    const float offAxis = direction - 90.f * quarterTurns;

    Vec2 vector(1, std::copysign(kSlopes.Evaluate(std::abs(offAxis)), offAxis));
    // Subtracting from 0 keeps a zero component from becoming negative zero.
    for (int turn = 0; turn < quarterTurns; ++turn) vector = {0 - vector.y, vector.x};
    return vector;
}

engine::Vec2 Vector2Util::SinCos(float angle) {
    // Written as a negation so that NaN also ends up pointing right.
    if (!(angle > 0 && angle <= 359)) return {1, 0};
    const double radians = glm::radians(std::ceil(double{angle}));
    return {CutToThousandths(std::cos(radians)), CutToThousandths(std::sin(radians))};
}

}  // namespace Loomkit
