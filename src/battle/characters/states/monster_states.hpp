#pragma once

#include "game/base/character/base_character_state.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// Takes a hit's damage, and holds the monster's movement while it reels.
class MonsterHurtState final : public BaseCharacterState {
public:
    void StartState() override;
    void EndState() override;

    /// The hit that the next start takes, if any.
    Shared<HitedVo> hitedVo;

private:
    void EachFrame() override;

    float hurtStartTime = 0;
};

/// Plays the attack animation.
class MonsterAttackState final : public BaseCharacterState {
public:
    void StartState() override;
    void EndState() override;
};

/// Holds every other state for good, and plays the death animation.
class MonsterDieState final : public BaseCharacterState {
public:
    void StartState() override;
};

}  // namespace nightreap
