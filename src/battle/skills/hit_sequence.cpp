/*
 * Walks through the numbered steps of one hit record. JustHit clears what was playing, locks the
 * owner and calls Hitting; BeginStep plays a step, and EndStepAfter leads through OneStepOver back
 * to Hitting until the steps run out and the owner is unlocked.
 */
#include "battle/skills/hit_sequence.hpp"

#include "battle/skills/step_tools.hpp"
#include "game/data/config/act_hit_manager.hpp"

namespace nightreap {

void HitSequence::JustHit(int hitid) {
    CancelAllCalls();
    // Goes by the IsWorld of the old step, so it must run before Hitting picks a new one.
    ReleaseEffect();
    if (_islock) Unlock();

    LockCharacter();
    _isstop = false;
    hitVO = ActHitManager::Instance().GetHitVOById(hitid);
    step = 0;
    end = hitVO ? hitVO->len : 0;
    playing = true;
    Hitting();
}

void HitSequence::Hitting() {
    if (_isstop) return;
    // Numbers start at 1 and may have gaps: with steps 1 and 3 and a len of 3, step 2 is skipped.
    // A missing record gives an end of 0, which unlocks at once.
    while (++step <= end) {
        if (!hitVO->hitSteps.Contains(step)) continue;
        stepVO = hitVO->hitSteps.At(step);
        return BeginStep();
    }
    playing = false;
    CancelAllCalls();
    Unlock();
}

void HitSequence::Unlock() {
    _islock = false;
    unLockEvent();
}

void HitSequence::EndStepAfter(float seconds) { CallIn(seconds, *this, &HitSequence::OneStepOver); }

void HitSequence::OneStepOver() {
    if (stepVO->EffectStop == 1 && IsNamed(stepVO->Effect) && _effect) _effect->Stop();
    ReleaseEffect();
    Hitting();
}

void HitSequence::ShowStepEffect() {
    if (!IsNamed(stepVO->Effect)) return;
    _effObj = ShowEffectOf(*stepVO, Host().Position() + stepVO->EffectPos(), Host().Forward());
    _effect = EffectOn(_effObj);
}

void HitSequence::ReleaseEffect() {
    if (!stepVO || stepVO->IsWorld != 0) return;
    EffectManager::Instance().PushEffect(std::exchange(_effObj, nullptr));
    _effect = nullptr;
}

void HitSequence::Stop() {
    _islock = false;
    BaseSkill::Stop();
    CancelAllCalls();
}

}  // namespace nightreap
