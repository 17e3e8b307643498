/*
 * Provides a clock-based random seed, vectors built from short lists of floats, and points along a
 * quadratic Bezier curve, each logged as it is made.
 */
#include "framework/utils/util.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/utils/splice_string.hpp"

namespace Loomkit {

int Util::Seed() {
    const int64_t milliseconds = engine::WallClock::UnixMilliseconds();
    // 12 seconds and 34 milliseconds join to 1234. The largest result is 59999, which fits an int.
    return SpliceString::ToInt(static_cast<int>(milliseconds / 1000 % 60), static_cast<int>(milliseconds % 1000));
}

void Util::InitSeed(int seed) { engine::Random::Seed(seed != 0 ? seed : Seed()); }

Vec3 Util::GetVector3(std::span<const float> values) {
    if (values.empty() || values.size() > 3) return {};
    // {5} gives (5, 5, 5) and {1, 2} gives (1, 2, 2).
    return {values.front(), values.size() == 3 ? values[1] : values.back(), values.back()};
}

Vec2 Util::GetVector2(std::span<const float> values) {
    return values.empty() || values.size() > 2 ? Vec2() : Vec2(values.front(), values.back());
}

// (3, -4) is divided by 4 and gives (0.75, -1), so signs are kept.
Vec2 Util::GetNormalize(float x, float y) { return Vec2(x, y) / std::max(std::abs(x), std::abs(y)); }

std::vector<Vec3> CurvedMoveUtil::Path(Vec3 start, Vec3 end, float center, int count) {
    std::vector<Vec3> points;
    // Counting from 1 leaves `start` out: a count of 4 samples t at 0.25, 0.5, 0.75 and 1. A count
    // of 0 gives no points.
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // A `center` of 0.5 puts the control point midway, which makes the path straight.
        const Vec3 point = points.emplace_back(GetBezierPoint(t, start, (start + end) * center, end));
        engine::LogInfo("({}, {}, {})", point.x, point.y, point.z);
    }
    return points;
}

Vec3 CurvedMoveUtil::GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * center + t * t * end;
}

}  // namespace Loomkit
