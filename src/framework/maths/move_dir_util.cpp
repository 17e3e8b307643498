/*
 * Converts between angles and `MoveDirEnum` by arithmetic on the enumerators, whose order and
 * spacing must therefore stay as declared.
 */
#include "framework/maths/move_dir_util.hpp"

namespace Loomkit {

using enum MoveDirEnum;

constexpr int kDegreesAStep = 15;

// `Up` is 7, so (7 - 1) * 15 gives 90. `None` and values out of range give 0, as `Right` does.
float MoveDirUtil::GetAngle(MoveDirEnum dir) {
    return dir > Right && dir <= RightDown75 ? static_cast<float>((static_cast<int>(dir) - 1) * kDegreesAStep) : 0;
}

// `count` must divide 24, so that each step is a multiple of 15 degrees. With 8, an angle of 50
// snaps to 45, and 45 / 15 + 1 is 4, `RightUp45`.
MoveDirEnum MoveDirUtil::Snap(float angle, int count) {
    return static_cast<MoveDirEnum>(static_cast<int>(Vector2Util::SnapAngle(angle, count)) / kDegreesAStep + 1);
}

MoveDirEnum MoveDirUtil::M4(float angle) {
    if (angle > 80 && angle <= 100) return Up;
    if (angle > 100 && angle <= 260) return Left;
    return angle > 260 && angle <= 280 ? Down : Right;
}

// Whatever is not `Right`, `Up` or `Left` counts as `Down`, `None` included.
engine::Vec2 MoveDirUtil::M4(MoveDirEnum dir) {
    return Vector2Util::M4(GetAngle(dir == Right || dir == Up || dir == Left ? dir : Down));
}

}  // namespace Loomkit
