/*
 * Runs a monster's hurt, attack and death by letting states lock one another. Begin locks the
 * chosen states, remembers them in mLockStateList and unlocks its own; End releases them and locks
 * its own again. Hurt ends itself by the clock, while attack lasts until EndState is called.
 */
#include "battle/characters/states/monster_states.hpp"

#include "battle/characters/states/character_move_state.hpp"
#include "engine/core/time.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/live_thing_vo.hpp"

namespace nightreap {
namespace {

constexpr float kHurtSeconds = 0.8f;

/// Starts a state, which locks those of its owner's states that `holds` picks.
void Begin(BaseCharacterState& state, bool (*holds)(const Ref<BaseCharacterState>&)) {
    state.mLockStateList.clear();
    for (const Ref<BaseCharacterState>& other : state.owner->States()) {
        if (!holds(other)) continue;
        other->Lock();
        state.mLockStateList.push_back(other);
    }
    state.UnLock();
}

void End(BaseCharacterState& state) {
    for (const Ref<BaseCharacterState>& held : state.mLockStateList) held->UnLock();
    state.Lock();
}

}  // namespace

void MonsterHurtState::StartState() {
    if (hitedVo) {
        // A hit without damage ends the state before health is touched or a reel begins.
        if (hitedVo->damage <= 0) return EndState();
        LiveThingVo& record = *owner->DataVo();
        // Health stops at zero: 30 less a damage of 50 leaves 0, not -20.
        record.SetHp(std::max(record.hp() - hitedVo->damage, 0));
    }
    Begin(*this, [](const auto& state) { return bool(state.template As<CharacterMoveState>()); });
    // A new start during a reel sets the clock back, so the 0.8 seconds count from the latest one.
    hurtStartTime = engine::Time::Now();
    animationContrl->OnHurt(1);
}

void MonsterHurtState::EachFrame() {
    if (engine::Time::Now() > hurtStartTime + kHurtSeconds) EndState();
}

void MonsterHurtState::EndState() {
    animationContrl->EndHurt();
    End(*this);
}

void MonsterAttackState::StartState() {
    // Attacking holds no other state, so End finds nothing to release.
    mLockStateList.clear();
    UnLock();
    animationContrl->Attack(AnimationValue::STOP_ATTACK);
}

void MonsterAttackState::EndState() {
    animationContrl->StopAttack();
    End(*this);
}

void MonsterDieState::StartState() {
    Begin(*this, [](const auto& state) { return !state.template As<MonsterDieState>(); });
    animationContrl->OnDie();
}

}  // namespace nightreap
