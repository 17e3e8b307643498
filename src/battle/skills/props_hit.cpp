/*
 * Plays each step as an effect alone and remembers the distinct ones, so that Stop also ends those
 * of earlier steps.
 */
#include "battle/skills/props_hit.hpp"

#include <algorithm>

#include "battle/effects/basic_effect.hpp"

namespace nightreap {

void PropsHit::BeginStep() {
    ShowStepEffect();
    if (_effect && std::ranges::find(effList, _effect) == effList.end()) effList.push_back(_effect);
    EndStepAfter(stepVO->Time);
}

void PropsHit::Stop() {
    HitSequence::Stop();
    for (const Ref<BasicEffect>& effect : effList) {
        if (effect) effect->Stop();
    }
}

}  // namespace nightreap
