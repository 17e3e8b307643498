#pragma once

#include "framework/maths/vector2_util.hpp"

namespace Loomkit {

/// Directions in steps of 15 degrees, anticlockwise from the right.
// clang-format off
enum class MoveDirEnum {
    None,
    Right, RightUp15, RightUp30, RightUp45, RightUp60, RightUp75,
    Up, LeftUp15, LeftUp30, LeftUp45, LeftUp60, LeftUp75,
    Left, LeftDown15, LeftDown30, LeftDown45, LeftDown60, LeftDown75,
    Down, RightDown15, RightDown30, RightDown45, RightDown60, RightDown75,
};
// clang-format on

/// Snaps angles and vectors to `MoveDirEnum`, and turns its values back into vectors.
struct MoveDirUtil {
    using Vec2 = engine::Vec2;

    static float GetAngle(MoveDirEnum dir);

    static MoveDirEnum M2(float x) { return x > 0 ? MoveDirEnum::Right : MoveDirEnum::Left; }
    /// Up and down are only 20 degrees wide.
    static MoveDirEnum M4(float angle);
    static MoveDirEnum M8(float angle) { return Snap(angle, 8); }
    static MoveDirEnum M12(float angle) { return Snap(angle, 12); }
    static MoveDirEnum M24(float angle) { return Snap(angle, 24); }

    static MoveDirEnum M4(float x, float y) { return M4(Vector2Util::GetAngle360(x, y)); }
    static MoveDirEnum M8(float x, float y) { return M8(Vector2Util::GetAngle360(x, y)); }
    static MoveDirEnum M12(float x, float y) { return M12(Vector2Util::GetAngle360(x, y)); }
    static MoveDirEnum M24(float x, float y) { return M24(Vector2Util::GetAngle360(x, y)); }

    static Vec2 M2(MoveDirEnum dir) { return {dir == MoveDirEnum::Right ? 1 : -1, 0}; }
    static Vec2 M4(MoveDirEnum dir);
    static Vec2 M8(MoveDirEnum dir) { return Vector2Util::M8(GetAngle(dir)); }
    static Vec2 M12(MoveDirEnum dir) { return Vector2Util::M12(GetAngle(dir)); }
    static Vec2 M24(MoveDirEnum dir) { return Vector2Util::M24(GetAngle(dir)); }

private:
    static MoveDirEnum Snap(float angle, int count);
};

}  // namespace Loomkit
