#pragma once

#include <span>

#include "engine/io/paths.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// What start-up finds out about the build, and a few small sums.
class Util final : public Singleton<Util> {
public:
    static constexpr bool EncyptBundle = true;

    int Version = 0;
    /// The version of the packaged files, once their update has completed.
    int ResVersion = 0;
    const std::string DataPath = engine::PersistentDataPath() + "/";

    /// The digits of the current second followed by those of the millisecond.
    static int Seed();
    /// 0 stands for `Seed()`.
    static void InitSeed(int seed = 0);

    /// The last value fills what is missing; no values, or too many, give zero.
    static Vec3 GetVector3(std::span<const float> values);
    static Vec2 GetVector2(std::span<const float> values);
    /// Scaled so that the larger part has the size 1.
    static Vec2 GetNormalize(float x, float y);
};

namespace CurvedMoveUtil {

/// `count` points of a quadratic curve, the last being `end`. The control point is (start + end) * center.
std::vector<Vec3> Path(Vec3 start, Vec3 end, float center, int count);
Vec3 GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end);

}  // namespace CurvedMoveUtil

}  // namespace Loomkit
