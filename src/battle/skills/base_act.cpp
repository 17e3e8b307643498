/*
 * Plays an act as a chain of timed steps. DoAct picks the range of step numbers, Actting finds the
 * next step and waits for it, realPlay performs it, and OneStepOver leads back to Actting until
 * the range is used up and Finish cleans up. The links are delayed calls, so cancelling them
 * breaks the chain; Stop does this for an act cut short.
 */
#include "battle/skills/base_act.hpp"

#include "battle/items/base_act_item.hpp"
#include "battle/skills/step_tools.hpp"
#include "game/base/character/animation_names.hpp"
#include "game/base/character/character.hpp"
#include "game/data/config/act_hit_manager.hpp"

namespace nightreap {

void BaseAct::UseSkill(const Shared<SkillVo>& skill) {
    BaseSkill::UseSkill(skill);
    if (!skill) {
        playing = false;
        return;
    }
    effList.clear();
    _islock = false;
    if (!skill->Mobile) LockCharacter();
    DoAct(skill->ActIDs);
}

// The weapon data is stored before UseSkill, because that call may start the act's first step.
void BaseAct::UseAction(int skillid, Vec3 weaponPos, Vec3 firePos) {
    isWeapon = true;
    _weaponPos = weaponPos;
    _firePos = firePos;
    UseSkill(skillid);
}

void BaseAct::JustAct(int actid) {
    SkillID = 0;
    playing = true;
    DoAct(actid);
}

void BaseAct::DoAct(int actId) {
    // What an unfinished act has pending would cut this one's steps short.
    CancelAllCalls();
    _isstop = false;
    actVO = ActHitManager::Instance().GetActVOById(actId);
    if (!actVO) return Finish();

    // An act asked for while playing is set repeats just its loop. With len 20, loopStart 5 and
    // loopEnd 12, it runs steps 5 to 12 instead of 1 to 20.
    const bool loops = playing && actVO->loopStart != 0 && actVO->loopEnd != 0;
    start = loops ? actVO->loopStart : 1;
    end = loops ? actVO->loopEnd : actVO->len;
    // One before the first step, since Actting increments before it looks.
    step = start - 1;
    playing = true;
    Actting();
}

void BaseAct::Actting() {
    if (_isstop) return;
    while (++step <= end) {
        // Gaps cost no time: with steps at 1 and 4, step 4 is scheduled as soon as 1 is over.
        if (!actVO->actSteps.Contains(step)) continue;
        stepVO = actVO->actSteps.At(step);
        return CallIn(stepVO->Wait, *this, &BaseAct::realPlay);
    }
    Finish();
}

void BaseAct::realPlay() {
    SetAnimator(stepVO->ActKey, stepVO->ActValue);
    if (stepVO->IsHit == 1) CallIn(stepVO->HitWait, *this, &BaseAct::Hit);
    ShowStep();
    const float stepTime = Slide();
    DoStepAction();
    // The last bullet stops the act from inside its step.
    if (!_isstop) CallIn(stepTime, *this, &BaseAct::OneStepOver);
}

float BaseAct::Slide() {
    const Vec3 forward = Host().Forward();
    float stepTime = stepVO->Time;
    if (stepVO->Speed != 0) {
        const SlidePath path(Host(), forward, stepVO->Speed * stepVO->Time);
        // A wall shortens the time along with the path, which keeps the speed: at a share of 0.5,
        // a step of 0.4 seconds takes 0.2.
        if (path.wall) stepTime *= path.ShareTo(*path.wall);
        SlideTo(Host(), path.StandingPlace(), stepTime);
    }
    if (stepVO->EffectSpeed != 0 && _effObj)
        SlideEffect(*_effObj, forward, stepVO->EffectSpeed * stepVO->Time, stepTime);
    return stepTime;
}

void BaseAct::OneStepOver() {
    EndStepEffect();
    if (stepVO->Type == ActtingType::TYPE8) character->ResetClip();
    Actting();
}

void BaseAct::Finish() {
    SkillID = 0;
    playing = isWeapon = _islock = false;
    CancelAllCalls();
    unLockEvent();
    character->isSkilling = false;
}

void BaseAct::Stop() {
    SkillID = 0;
    isWeapon = _islock = false;
    BaseSkill::Stop();
    SetAnimator(AnimationName::ATTACK, "0");
    CancelAllCalls();
    StopEffects();
    if (_fireCls) _fireCls->Stop();
    if (changeTrans) HideProp();
    if (!character) return;
    // Or auto-fight would wait for ever for a skill that was broken off.
    character->isSkilling = false;
    if (!stepVO) return;
    ReleaseEffect();
    if (stepVO->Type == ActtingType::TYPE8) character->ResetClip();
}

void BaseAct::OnDie() {
    Stop();
    // Stop leaves actItem alone, so an act that is merely broken off does not end it; death does.
    if (actItem) actItem->Stop();
}

}  // namespace nightreap
