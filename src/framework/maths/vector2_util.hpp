#pragma once

#include "engine/core/maths.hpp"

namespace Loomkit {

/// Angles in the plane, in degrees anticlockwise from the right, and directions snapped to even steps.
struct Vector2Util {
    using Vec2 = engine::Vec2;

    static float GetAngle180(float x, float y);
    static float GetAngle360(float x, float y);

    /// The direction in which `from` lies, seen from `to`.
    static float GetAngle180(Vec2 from, Vec2 to) { return GetAngle180(from.x - to.x, from.y - to.y); }
    static float GetAngle360(Vec2 from, Vec2 to) { return GetAngle360(from.x - to.x, from.y - to.y); }
    static float GetAngle180(float fromX, float fromY, float toX, float toY) {
        return GetAngle180(fromX - toX, fromY - toY);
    }
    static float GetAngle360(float fromX, float fromY, float toX, float toY) {
        return GetAngle360(fromX - toX, fromY - toY);
    }

    /// The nearest of `count` even directions, in degrees. Halfway goes to the lower; beyond a turn, to 0.
    static float SnapAngle(float angle, int count);

    /// The nearest of that many directions, as a vector whose larger component is 1 or -1.
    static Vec2 M4(float angle) { return Snap(angle, 4); }
    static Vec2 M8(float angle) { return Snap(angle, 8); }
    static Vec2 M12(float angle) { return Snap(angle, 12); }
    static Vec2 M16(float angle) { return Snap(angle, 16); }
    static Vec2 M24(float angle) { return Snap(angle, 24); }
    static Vec2 M36(float angle) { return Snap(angle, 36); }

    static Vec2 M4(float x, float y) { return M4(GetAngle360(x, y)); }
    static Vec2 M8(float x, float y) { return M8(GetAngle360(x, y)); }
    static Vec2 M12(float x, float y) { return M12(GetAngle360(x, y)); }
    static Vec2 M16(float x, float y) { return M16(GetAngle360(x, y)); }
    static Vec2 M24(float x, float y) { return M24(GetAngle360(x, y)); }
    static Vec2 M36(float x, float y) { return M36(GetAngle360(x, y)); }

    /// Cosine and sine of the angle rounded up to a whole degree, cut to three decimals.
    static Vec2 SinCos(float angle);
    static Vec2 SinCos(Vec2 from, Vec2 to) { return SinCos(GetAngle360(from, to)); }

private:
    static Vec2 Snap(float angle, int count);
};

}  // namespace Loomkit
