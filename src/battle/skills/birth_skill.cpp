/*
 * Runs a birth from OnStart to Stop: the monster is set on the ground, locked and protected, plays
 * its animation for aniTime and stands for a pause before it is released. DoBirthAction, EndBirth
 * and Stop follow one another through timers. For a boss, CameraFollow is given EffCameraDelegate
 * to run until EndBirth takes it away.
 */
#include "battle/skills/birth_skill.hpp"

#include "battle/maths/tile_util.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/character.hpp"
#include "game/base/hubs.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

/// How long a monster stands after it has risen.
constexpr float kPauseSeconds = 1;
// With the default aniTime of 0.8 seconds, a boss is released after 2.8 seconds and another
// monster after 1.8.
constexpr float kBossPauseSeconds = 2;

constexpr float kCloseUpDistance = 5;
constexpr float kFlightSmoothSeconds = 0.5f;
constexpr float kTurnRate = 3;

// A character without a monster record counts as no boss.
bool IsBoss(const Character& character) {
    const Shared<MonsterVo> record = character.DataVo().As<MonsterVo>();
    return character.CharacterType == CharacterType::MONSTER && record && record->Type == MonsterType::TYPE1;
}

}  // namespace

void BirthSkill::OnStart() {
    owner = Get<Character>();
    Node& node = Host();
    const Vec3 place{node.Position().x, TileUtil::CharacterBottom, node.Position().z};
    node.SetPosition(place);
    // Keeping only the yaw stands the monster upright, which also makes Forward level for
    // BeginCloseUp.
    node.SetEulerAngles({0, node.EulerAngles().y, 0});
    owner->LockMove(true, place);
    owner->Protected = owner->IsBirth = true;

    isShowCameraEffect = IsBoss(*owner);
    if (isShowCameraEffect) BeginCloseUp();
    DoBirthAction();
}

// A boss of Height 4 at (10, 0, 10) that faces along +z is filmed from (10, 4, 15), with the view
// aimed at its middle, (10, 2, 10).
void BirthSkill::BeginCloseUp() {
    CurrentScene()->ShowBossEffect(true);
    const Vec3 at = Host().Position();
    const Vec3 front = at + Host().Forward() * kCloseUpDistance;
    targetPos = {at.x, owner->Height / 2, at.z};
    wantedPosition = {front.x, owner->Height, front.z};

    if (const Ref<engine::Camera> camera = engine::Camera::Main()) mCameraFollow = camera->Get<CameraFollow>();
    if (mCameraFollow) mCameraFollow->DoEffect({this, &BirthSkill::EffCameraDelegate});
}

void BirthSkill::EffCameraDelegate() {
    Node& camera = mCameraFollow->Host();
    const float seconds = engine::Time::Delta();
    camera.SetPosition(
        engine::SmoothDamp(camera.Position(), wantedPosition, cameraVelocity, kFlightSmoothSeconds, seconds));
    // At the target itself there is no direction to look in, so the turn is skipped.
    if (engine::NearlyEqual(camera.Position(), targetPos)) return;
    const Quat facing = engine::LookRotation(targetPos - camera.Position());
    // Turns by a share of what is left, such as 0.06 in a frame of 0.02 seconds, so the turn slows
    // as it nears its end.
    camera.SetRotation(engine::Slerp(camera.Rotation(), facing, kTurnRate * seconds));
}

void BirthSkill::DoBirthAction() {
    if (isShowCameraEffect) DelegateFuben::Instance().RunAppear(true);
    owner->AnimationCtrl()->BeginBirth();
    After(aniTime, &BirthSkill::EndBirth);
}

void BirthSkill::EndBirth() {
    owner->AnimationCtrl()->EndBirth();
    After(isShowCameraEffect ? kBossPauseSeconds : kPauseSeconds, &BirthSkill::Stop);
    if (!isShowCameraEffect) return;
    DelegateFuben::Instance().RunAppear(false);
    // The camera is handed back while the boss still stands locked for its pause.
    if (mCameraFollow) mCameraFollow->EndEffect();
    CurrentScene()->ShowBossEffect(false);
}

void BirthSkill::Stop() {
    owner->AnimationCtrl()->EndBirth();
    unLockEvent();
    owner->Protected = owner->IsBirth = false;
}

}  // namespace nightreap
