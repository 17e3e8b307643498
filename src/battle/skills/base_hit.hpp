#pragma once

#include "battle/skills/hit_sequence.hpp"

namespace nightreap {

/// Plays a character's reactions to hits: the flinch, the effect, the shake and the knock-back.
class BaseHit final : public HitSequence {
public:
    using BaseSkill::UseSkill;

    /// Its lock takes all input, not only moving.
    BaseHit();

    void UseSkill(const Shared<SkillVo>& skill) override;
    void Passive(const Shared<SkillVo>& skill) override;
    void Stop() override;

private:
    void BeginStep() override;
    void realPlay();
    void OneStepOver() override;
    void Shake();
    /// Gives the seconds that it takes, which a wall may cut short.
    float KnockBack();

    Vec3 arrivePos;
};

}  // namespace nightreap
