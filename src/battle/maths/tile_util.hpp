#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The battle's grid and its directions. Compass directions run from 1 (east) anticlockwise to 8; angles are degrees,
/// measured in the ground plane.
class TileUtil {
public:
    /// The height at which characters stand.
    static constexpr float CharacterBottom = 0.1f;
    static constexpr float tileWidth = 1;
    static constexpr int noDir = 0;
    /// The fire angle that means that fire is released.
    static constexpr int STOP_ATTACK = 361;
    static constexpr int ATTACK = 1;
    static constexpr int MaxPathNum = 100;
    static inline const Vec3 HIDEN_POS{1000, 0, 0};
    static constexpr float FloatPrecision = 1000;
    static constexpr float PrecisionFactor = 0.001f;

    static int changeXToTile(float x);
    static int changeYToTile(float y) { return changeXToTile(y); }
    static Vec2 changePixsToTile(Vec3 position);
    /// These three give the centre of the tile.
    static float changeXToPixs(int tile);
    static float changeYToPixs(int tile) { return changeXToPixs(tile); }
    static Vec3 changeTileToPixs(float x, float y);
    /// Whether someone could stand on the tile without touching a wall.
    static bool CheckCanMove(int x, int y);

    /// A direction on the screen as a direction on the ground, as the main camera sees it.
    static Vec3 TranWorldVector(Vec2 dir);
    /// The angle between the two, or 360 minus that unless `from` has a positive x.
    static int GetRotation(Vec3 from, Vec3 to);
    /// The angle between the two, or 360 minus that when `from` has a negative z.
    static int GetRotation2(Vec3 from, Vec3 to);
    /// Anticlockwise from east.
    static int GetAttackRotation(Vec3 from);
    /// The yaw that a joystick direction stands for.
    static int GetFireAngle(Vec2 dir);
    static int GetMoveAngle(Vec2 dir);

    /// The sectors of the four axes are 20 degrees wide, those of the diagonals 70.
    static int GetDir(Vec3 from, Vec3 to);
    /// By the signs alone.
    static int GetDir(float x, float y);
    static int GetJostickMoveDir(Vec2 dir);
    /// The quarter, 3 (ahead) to 6, in which `to` lies from `from`.
    static int GetMoveTypeDir(Vec3 from, Vec3 to);
    static int GetAngleByDir(int dir);
    static Vec2 GetMoveStep(int dir);
    /// The signed angle from `a` to `b` about the axis.
    static float AngleAroundAxis(Vec3 a, Vec3 b, Vec3 axis);
};

}  // namespace nightreap
