#pragma once

#include "game/base/character/base_skill.hpp"
#include "game/base/records/act_records.hpp"

namespace nightreap {

struct HitType {
    static constexpr int TYPE0 = 0;
    static constexpr int TYPE1 = 1;
};

/// Base of the components that walk through a row of the table "hit", with their owner locked meanwhile.
class HitSequence : public BaseSkill {
public:
    /// Takes the place of a sequence that is still playing.
    void JustHit(int hitid) override;
    void Stop() override;

protected:
    /// Plays `stepVO`, and has `EndStepAfter` go on from it.
    virtual void BeginStep() = 0;
    virtual void OneStepOver();
    void EndStepAfter(float seconds);
    /// Shows the step's effect, if it has one, as `_effObj`.
    void ShowStepEffect();
    /// Gives a pooled effect back, and forgets it.
    void ReleaseEffect();

    Shared<HitStepVO> stepVO;

private:
    void Hitting();
    void Unlock();

    Shared<HitVO> hitVO;
};

}  // namespace nightreap
