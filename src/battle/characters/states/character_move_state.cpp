/*
 * Drives a rigid body toward a wanted velocity and turns it toward a wanted rotation. The other
 * methods set movementDirection, moveSpeed and lookAtTarget, and EachStep acts on them unless
 * stopRun is set.
 */
#include "battle/characters/states/character_move_state.hpp"

#include "battle/maths/tile_util.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/character.hpp"

namespace nightreap {

void CharacterMoveState::WhenCreated() { body_ = GetOrAdd<engine::RigidBody>(); }

void CharacterMoveState::WhenStarted() {
    moveSpeed = owner->moveSpeed();
    movementTarget = Host().Position();
    lookAtTarget = Host().Rotation();
    movementDirection = {};
}

void CharacterMoveState::EachStep() {
    if (stopRun) return;
    // Pushes by the speed that is missing: to run at 6 with 4 already there, 2 times kGrip makes
    // up the rest in one step. With gravity on, the vertical part is left to falling.
    Vec3 missing = movementDirection * moveSpeed - body_->velocity;
    missing.y = body_->useGravity ? 0 : -body_->velocity.y;
    body_->AddAcceleration(missing * kGrip);

    Node& node = Host();
    // A quaternion and its negative are the same rotation, hence the absolute value; less than
    // about 0.16 degrees off counts as there.
    if (std::abs(glm::dot(node.Rotation(), lookAtTarget)) <= 0.999999f) {
        node.SetRotation(engine::Slerp(node.Rotation(), lookAtTarget, roteSpeed * engine::Time::Delta()));
    }
    if (movementDirection == Vec3()) return animationContrl->StopMove();
    animationContrl->Move(AnimationValue::MOVE_TYPE_RUN);
    OnPositionUpdateDelegateEvent(TileUtil::changePixsToTile(node.Position()));
}

void CharacterMoveState::Lock() {
    BaseCharacterState::Lock();
    movementDirection = {};
    if (!body_->isKinematic) body_->velocity = {};
    animationContrl->StopMove();
}

void CharacterMoveState::DoMoveByJoy(Vec3 direction) {
    movementDirection = engine::Normalized(direction);
    if (!attackRote && movementDirection != Vec3()) lookAtTarget = engine::LookRotation(movementDirection);
}

void CharacterMoveState::AttackRoteTo(float yaw) {
    const int degrees = engine::ToInt(yaw);
    if (attackRote && degrees != TileUtil::STOP_ATTACK) Face(engine::Euler(Vec3(0, degrees, 0)));
}

void CharacterMoveState::LookTo(Vec3 point) {
    // Height is dropped so that the body stays upright.
    const Vec3 direction = (point - Host().Position()) * Vec3(1, 0, 1);
    if (!engine::NearlyEqual(direction, {})) Face(engine::LookRotation(direction));
}

void CharacterMoveState::Face(Quat rotation) {
    // Without the new target, EachStep would turn the body back.
    lookAtTarget = rotation;
    Host().SetRotation(rotation);
}

void CharacterMoveState::SetMoveType(CharacterMoveType type) {
    _mCharacterMoveType = type;
    moveSpeed = type == CharacterMoveType::RUN ? owner->moveSpeed() : owner->moveSpeed() / 2;
}

}  // namespace nightreap
