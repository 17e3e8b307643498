/*
 * Moves the player by the stick or by the navigation agent, and counts the locks on input. DoMove
 * sends the agent to a point, OnPlayerMoveByJoy hands the stick's direction to the move state, and
 * SetAutoFlight switches between the two. Locks are counted by kind in mInputLockDic, and
 * SetLocked passes them on to the controllers.
 */
#include "battle/ai/player_ai_controller.hpp"
#include "battle/characters/player_character.hpp"
#include "battle/characters/states/attack_controller.hpp"
#include "battle/characters/states/character_move_state.hpp"
#include "battle/characters/states/player_move_controller.hpp"
#include "battle/maths/tile_util.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/base_skill.hpp"

namespace nightreap {
namespace {

constexpr InputType kCountedKinds[] = {InputType::MOVE, InputType::ATTACK_MAIN, InputType::ATTACK_JINZHANG,
                                       InputType::ATTACK_GUNDONG};

/// Whether a value names that kind, by itself or through a group.
bool Covers(InputType value, InputType kind) {
    // ATTACK_ALL covers the three attack kinds but not MOVE, while ALL covers all four.
    return Has(value, kind) || Has(value, InputType::ALL) ||
           (kind != InputType::MOVE && Has(value, InputType::ATTACK_ALL));
}

}  // namespace

void PlayerCharacter::OnPlayerMoveByJoy(Vec3 dir) {
    if (isdied) return;
    mCharacterMoveState->UnLock();
    mCharacterMoveState->DoMoveByJoy(dir);
}

void PlayerCharacter::LookTo(Vec3 point) { mCharacterMoveState->LookTo(point); }

void PlayerCharacter::SetAutoFlight(bool isAuto) {
    if (isAuto == _isAutoFlight) return;
    _isAutoFlight = isAuto;
    mCharacterMoveState->stopRun = isAuto;
    if (isAuto) {
        if (mPlayerAIController) mPlayerAIController->UnLock();
    } else {
        // The agent is stopped while it is still enabled. StopAttack also gives the move state its
        // full pace again, as DoAttack does not report its changes there.
        StopMove();
        StopAttack();
        if (mPlayerAIController) mPlayerAIController->Lock();
    }
    body_->constraints = isAuto ? engine::kPinned : engine::kSliding;
    navMeshAgent->SetEnabled(isAuto);
}

void PlayerCharacter::DoMove(Vec3 target) {
    if (isSkilling || !_skillAct || _skillAct->playing || _skillHit->playing) return;
    // StopAttack sets isStoped, so further moves skip it until fire is asked for again.
    if (!isStoped) StopAttack();
    _animationContrl->Move(AnimationValue::MOVE_TYPE_RUN);
    navMeshAgent->SetDestination(target);
}

void PlayerCharacter::StopMove() { navMeshAgent->Stop(); }

void PlayerCharacter::LockMove(bool isLock, Vec3 newPosition) {
    if (isLock) {
        mCharacterMoveState->Lock();
        LockPlayerInput(InputType::MOVE);
    } else if (!isdied) {
        UnLockPlayerInput(InputType::MOVE);
        mCharacterMoveState->UnLock();
    }
    // A zero position means no new target, and the old one stays.
    if (!engine::NearlyEqual(newPosition, {})) mCharacterMoveState->movementTarget = newPosition;
}

void PlayerCharacter::LockPlayerInput(InputType value) {
    // Stopping a shot lifts one lock of every kind, so it has to come before this one is counted.
    if (Covers(value, InputType::ATTACK_MAIN)) OnFire(TileUtil::STOP_ATTACK);
    for (const InputType kind : kCountedKinds) {
        if (!Covers(value, kind)) continue;
        mInputLockDic.Set(kind, mInputLockDic.Get(kind) + 1);
        SetLocked(kind, true);
    }
}

void PlayerCharacter::UnLockPlayerInput(InputType value) {
    // The dead keep their locks, so a late unlock does not give control back.
    if (isdied) return;
    for (const InputType kind : kCountedKinds) {
        if (!Covers(value, kind)) continue;
        // From a count of 2, one unlock leaves 1 and the kind stays locked. The floor of 0 keeps a
        // surplus unlock from cancelling a later lock.
        const int left = std::max(mInputLockDic.Get(kind) - 1, 0);
        mInputLockDic.Set(kind, left);
        if (left == 0) SetLocked(kind, false);
    }
}

void PlayerCharacter::SetLocked(InputType kind, bool locked) {
    if (kind != InputType::MOVE) {
        return locked ? mAttackController->LockInput(kind) : mAttackController->UnLockInput(kind);
    }
    if (locked) {
        mMoveController->Lock();
        // This also clears the direction and the velocity, so the body does not slide on.
        mCharacterMoveState->Lock();
    } else {
        mMoveController->UnLock();
        mCharacterMoveState->UnLock();
    }
}

}  // namespace nightreap
