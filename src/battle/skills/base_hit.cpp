/*
 * Plays each reaction step as an animation value, an effect, a shake and, when the step has a
 * Speed, a slide over the ground. UseSkill starts the sequence from the skill's HitIDs, the base
 * calls BeginStep, and realPlay closes by scheduling OneStepOver, which leads to the next step.
 */
#include "battle/skills/base_hit.hpp"

#include "battle/skills/step_tools.hpp"
#include "game/base/character/animation_names.hpp"
#include "game/base/character/character.hpp"
#include "game/data/config/act_hit_manager.hpp"

namespace nightreap {

BaseHit::BaseHit() { mInputType = InputType::ALL; }

void BaseHit::UseSkill(const Shared<SkillVo>& skill) {
    BaseSkill::UseSkill(skill);
    if (skill) {
        JustHit(skill->HitIDs);
    } else {
        playing = false;
    }
}

void BaseHit::BeginStep() { CallIn(stepVO->Wait, *this, &BaseHit::realPlay); }

void BaseHit::realPlay() {
    SetAnimator(stepVO->HitKey, stepVO->HitValue);
    ShowStepEffect();
    if (stepVO->ShakeMode != 0) CallIn(stepVO->ShakeDelay, *this, &BaseHit::Shake);
    if (stepVO->EffectSpeed != 0 && _effObj) {
        SlideEffect(*_effObj, Host().Forward(), stepVO->EffectSpeed * stepVO->Time, stepVO->Time);
    }
    EndStepAfter(stepVO->Speed != 0 ? KnockBack() : stepVO->Time);
}

// Speed -5 for 0.4 seconds means 2 units backwards. A wall 1.5 units away leaves 0.5 units, a
// quarter of the way, so the slide takes 0.1 seconds at unchanged speed.
float BaseHit::KnockBack() {
    const SlidePath path(Host(), Host().Forward(), stepVO->Speed * stepVO->Time);
    arrivePos = path.StandingPlace();
    const float seconds = path.wall ? stepVO->Time * path.ShareTo(arrivePos) : stepVO->Time;
    SlideTo(Host(), arrivePos, seconds);
    return seconds;
}

void BaseHit::OneStepOver() {
    // Comes before the base call, which may begin the next step and so replace stepVO and
    // arrivePos.
    if (stepVO->Speed != 0) character->SetPosition(arrivePos);
    HitSequence::OneStepOver();
}

void BaseHit::Shake() { ShakeCamera(*stepVO, _skillVO); }

void BaseHit::Stop() {
    HitSequence::Stop();
    SetAnimator(AnimationName::HURT, "0");
    // Has to precede ReleaseEffect, which may forget _effect.
    if (_effect) _effect->Stop();
    ReleaseEffect();
}

void BaseHit::Passive(const Shared<SkillVo>& skill) {
    const Shared<HitVO> hit = skill ? ActHitManager::Instance().GetHitVOById(skill->HitIDs) : nullptr;
    if (hit) ShowPassive(hit->hitSteps, Host());
}

}  // namespace nightreap
