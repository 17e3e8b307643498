/*
 * Decides between chasing and attacking for one character, and holds the lists in which both sides
 * look for targets. A living owner that is not paused goes through `DoAI` in each step: a lost or
 * dead target leads to a new search, a living one to an attack or a move, depending on its
 * distance. `nextAITime` spaces these decisions. The body starts out pinned, slides from a chase
 * step on, and is pinned again by `StopMove`.
 */
#include "battle/ai/base_ai_controller.hpp"

#include "engine/core/single.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/live_thing_vo.hpp"

namespace nightreap {
namespace {

constexpr float kSearchPause = 1;

struct Sides : engine::Single<Sides> {
    bool isStop = false;
    BaseAIController::Targets playerList;
    BaseAIController::Targets monsterList;
};

}  // namespace

bool& BaseAIController::isStop() { return Sides::Instance().isStop; }

BaseAIController::Targets& BaseAIController::playerList() { return Sides::Instance().playerList; }

BaseAIController::Targets& BaseAIController::monsterList() { return Sides::Instance().monsterList; }

void BaseAIController::WhenCreated() {
    body_ = GetOrAdd<engine::RigidBody>();
    body_->useGravity = true;
    body_->constraints = engine::kPinned;
    // A capsule that the figure brings is kept. The default one is 2 high and centred one unit up,
    // so it stands on the origin.
    if (Get<engine::CapsuleCollider>()) return;
    auto& capsule = Host().Add<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 2;
    capsule.center = engine::kUp;
}

void BaseAIController::WhenStarted() {
    // Whatever hunts the player's tag is listed too, whatever its type, and so becomes a target
    // for the player's side.
    if (owner->DataVo()->LType == LiveThingType::Monster || owner->EnmenyTag == Tags::PLAYER) {
        // Those who went with their scene never left the list.
        std::erase(monsterList(), Ref<Character>());
        monsterList().push_back(owner);
    }
    FindTarget();
}

void BaseAIController::EachStep() {
    // The old value is needed below: only the first step of a pause stops the movement, and later
    // ones do nothing.
    const bool wasPaused = std::exchange(paused_, isStop());
    if (owner->IsDeath()) return;
    if (!paused_) return DoAI();
    if (!wasPaused) StopMove();
}

void BaseAIController::Lock() {
    StopMove();
    BaseCharacterState::Lock();
}

void BaseAIController::UnLock() {
    if (IsEnabled()) body_->constraints = engine::kSliding;
    BaseCharacterState::UnLock();
}

void BaseAIController::StopMove() {
    // A kinematic body is not driven by its velocity, and one that already rests keeps the
    // constraints that it has.
    if (!body_->isKinematic && !engine::NearlyEqual(body_->velocity, {})) {
        body_->velocity = {};
        body_->constraints = engine::kPinned;
    }
    owner->StopMove();
    if (!animationContrl) return;
    animationContrl->StopMove();
    animationContrl->Idle();
}

void BaseAIController::DoAI() {
    const float now = engine::Time::Now();
    if (owner->IsDeath() || now <= nextAITime) return;
    if (!curTarget || curTarget->IsDeath()) {
        curTarget = nullptr;
        StopMove();
        owner->StopAttack();
        // A target found here is first acted on in a later step.
        return FindTarget();
    }

    const Vec3 target = curTarget->Host().Position();
    CheckAttack();
    if (actionState == ActionState::attack) {
        Host().LookAt(target);
        owner->DoAttack();
        nextAITime = now + attackSpeed;
        // An attack ends the step before the move below, so the owner does not walk while its
        // target is in reach.
        return;
    }
    if (canMove) {
        body_->constraints = engine::kSliding;
        owner->DoMove(target);
    }
    nextAITime = now + TracePause();
}

void BaseAIController::CheckAttack() {
    // The edge counts as in reach: with an `attackDistance` of 2, a target at 2 is attacked and
    // one at 2.1 is chased.
    const ActionState next = DistanceTo(curTarget->Host()) <= attackDistance ? ActionState::attack : ActionState::trace;
    const ActionState prevActionState = std::exchange(actionState, next);
    // Only a change has something to stop: the shooting when an attack ends, the walking when a
    // chase does. The first decision leaves `None` and stops nothing.
    if (prevActionState == next) return;
    if (prevActionState == ActionState::attack) owner->StopAttack();
    if (prevActionState == ActionState::trace) StopMove();
}

void BaseAIController::FindTarget() {
    // With a `traceDistance` of 10, a target at 30 is passed over until `isActive` is set, and is
    // taken from then on.
    TargetNearest(playerList(), 0, isActive ? kAnyDistance : traceDistance);
    if (!curTarget) nextAITime = engine::Time::Now() + kSearchPause;
}

void BaseAIController::TargetNearest(const Targets& candidates, float nearest, float farthest) {
    curTarget = nullptr;
    float best = kAnyDistance;
    for (const Ref<Character>& candidate : candidates) {
        // A turret stands in the list that it searches.
        if (!candidate || candidate == owner || candidate->IsDeath()) continue;
        const float distance = DistanceTo(candidate->Host());
        // Both limits are inclusive. Between 0.5 and 10, candidates at 0.3, 4 and 4 give the first
        // 4: 0.3 is too near, and the second 4 is no better.
        if (distance >= best || distance < nearest || distance > farthest) continue;
        best = distance;
        curTarget = candidate;
        // Losing the target does not clear this, so a later `FindTarget` searches at any distance.
        isActive = true;
    }
}

}  // namespace nightreap
