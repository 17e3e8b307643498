/*
 * Converts between ground positions and tiles, and between directions, angles and the eight
 * compass numbers. It keeps no state; only the main camera and the physics scene are consulted
 * from outside. Most angle methods go through Turn, and differ in the coordinate whose sign tells
 * the two sides apart.
 */
#include "battle/maths/tile_util.hpp"

#include <array>
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/constants.hpp"

namespace nightreap {
namespace {

using engine::FloorToInt, engine::ToInt;

constexpr float kFullTurn = 360;
constexpr float kStandingRadius = 0.25f;
constexpr float kStandingHeight = 2;
constexpr int kDirections = 8;
// Indexed by direction minus 1, so the order must match the compass numbers; GetDir also searches
// this table backwards from step to number.
const std::array<Vec2, kDirections> kSteps{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

Vec3 OntoPlane(Vec3 vector, Vec3 normal) {
    const float squared = engine::SquaredLength(normal);
    if (squared < std::numeric_limits<float>::denorm_min()) return vector;
    // Dividing by the squared length lets the normal have any length: (1, 2, 3) with normal (0, 2,
    // 0) becomes (1, 0, 3).
    return vector - normal * glm::dot(vector, normal) / squared;
}

/// The angle between two directions on the ground, or what it lacks to a full turn.
float Turn(Vec3 from, Vec3 to, bool shortWay) {
    // This angle does not tell left from right, so the caller's flag does: 90 stays 90 or becomes
    // 270. An angle of 0 the long way round comes out as 360.
    const float angle = engine::Angle(Flat(from), Flat(to));
    return shortWay ? angle : kFullTurn - angle;
}

bool IsDirection(int dir) { return dir >= 1 && dir <= kDirections; }

}  // namespace

// Rounds down, not towards zero, so that -0.5 lies in tile -1 and not in tile 0.
int TileUtil::changeXToTile(float x) { return FloorToInt(x / tileWidth); }

Vec2 TileUtil::changePixsToTile(Vec3 position) { return {changeXToTile(position.x), changeYToTile(position.z)}; }

float TileUtil::changeXToPixs(int tile) { return tileWidth * static_cast<float>(tile) + tileWidth * 0.5f; }

Vec3 TileUtil::changeTileToPixs(float x, float y) { return {changeXToPixs(ToInt(x)), 0, changeYToPixs(ToInt(y))}; }

bool TileUtil::CheckCanMove(int x, int y) {
    const Vec3 feet{changeXToPixs(x), 0, changeYToPixs(y)};
    const Vec3 head = feet + engine::kUp * kStandingHeight;
    // Only walls count, so a tile with a character on it still passes.
    return engine::Physics::OverlapCapsule(feet, head, kStandingRadius, engine::MaskOf({Layers::MAP_BLOCK})).empty();
}

Vec3 TileUtil::TranWorldVector(Vec2 dir) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Only the yaw is used, as the camera's tilt would lift the direction off the ground. With no
    // camera, screen right is world right.
    const Quat yaw = engine::Euler({0, camera ? camera->Host().EulerAngles().y : 0, 0});
    return yaw * engine::kRight * dir.x + yaw * engine::kForward * dir.y;
}

int TileUtil::GetRotation(Vec3 from, Vec3 to) { return ToInt(Turn(from, to, from.x > 0)); }

int TileUtil::GetRotation2(Vec3 from, Vec3 to) { return ToInt(Turn(from, to, from.z >= 0)); }

int TileUtil::GetAttackRotation(Vec3 from) { return ToInt(Turn(from, engine::kRight, from.z > 0)); }

// With the camera at yaw 0, stick right gives 90 and stick left 270.
int TileUtil::GetFireAngle(Vec2 dir) { return GetRotation(TranWorldVector(dir), engine::kForward); }

int TileUtil::GetMoveAngle(Vec2 dir) { return GetRotation2(TranWorldVector(dir), engine::kRight); }

int TileUtil::GetDir(Vec3 from, Vec3 to) {
    const float angle = Turn(from, to, from.z > 0);
    // Both ends are needed: due east has z 0, which Turn answers with 360.
    if (angle < 10 || angle > 350) return 1;
    if (angle <= 80) return 2;
    if (angle < 100) return 3;
    if (angle <= 170) return 4;
    if (angle < 190) return 5;
    if (angle <= 260) return 6;
    return angle < 280 ? 7 : 8;
}

int TileUtil::GetDir(float x, float y) {
    // (3, -0.2) becomes (1, -1), direction 8; (0, 0) matches no step and gives noDir.
    const Vec2 signs = glm::sign(Vec2(x, y));
    for (int dir = 1; dir <= kDirections; ++dir) {
        if (GetMoveStep(dir) == signs) return dir;
    }
    return noDir;
}

int TileUtil::GetJostickMoveDir(Vec2 dir) { return GetDir(TranWorldVector(dir), engine::kRight); }

int TileUtil::GetMoveTypeDir(Vec3 from, Vec3 to) {
    // With from along positive z, a target towards negative x gives 90 and so 4, one towards
    // positive x gives 270 and so 6.
    const int angle = FloorToInt(Turn(glm::floor(from * 10.f) / 10.f, to, to.x < 0));
    if (angle <= 45 || angle >= 315) return 3;
    if (angle < 135) return 4;
    return angle < 226 ? 5 : 6;
}

int TileUtil::GetAngleByDir(int dir) { return IsDirection(dir) ? 45 * (dir - 1) : 0; }

Vec2 TileUtil::GetMoveStep(int dir) { return IsDirection(dir) ? kSteps[dir - 1] : Vec2(); }

float TileUtil::AngleAroundAxis(Vec3 a, Vec3 b, Vec3 axis) {
    a = OntoPlane(a, axis);
    b = OntoPlane(b, axis);
    const float angle = engine::Angle(a, b);
    // The cross product supplies the sign: about the up axis, turning from positive x to positive
    // z gives -90.
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace nightreap
