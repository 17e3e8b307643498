#pragma once

#include <optional>

#include "battle/effects/effect_manager.hpp"
#include "game/base/camera/camera_shake.hpp"
#include "game/base/records/skill_vo.hpp"

// What the steps of acts and of hits have in common.
namespace nightreap {

/// The tables write "0" for no effect, item or bone.
inline bool IsNamed(const std::string& name) { return !name.empty() && name != "0"; }

/// A straight way over the ground, forwards or backwards.
struct SlidePath {
    SlidePath(const Node& node, Vec3 forward, float distance);

    /// The share of the whole way that reaching that point takes.
    float ShareTo(Vec3 point) const;
    /// Where a character stops: the end, or one unit short of the wall.
    Vec3 StandingPlace() const;

    Vec3 from;
    Vec3 to;
    /// The first wall on the way.
    std::optional<Vec3> wall;
};

void SlideTo(Node& node, Vec3 place, float seconds);

/// Slides an effect that far, or up to a wall.
void SlideEffect(Node& effect, Vec3 forward, float distance, float seconds);

inline Ref<BasicEffect> EffectOn(Ref<Node> node) { return node ? node->Get<BasicEffect>() : nullptr; }

/// Shows a step's effect at that point; none when the step has none.
template <class Step>
Ref<Node> ShowEffectOf(const Step& step, Vec3 point, Vec3 front) {
    if (!IsNamed(step.Effect)) return {};
    return EffectManager::Instance().ShowEffect(point, step.Effect, front, step.IsWorld == 1);
}

/// Shows a passive skill's effect, which is that of its first step.
template <class Step>
void ShowPassive(const OrderedMap<int, Shared<Step>>& steps, const Node& owner) {
    const Shared<Step> step = steps.Get(1);
    if (!step) return;
    const Ref<BasicEffect> effect = EffectOn(ShowEffectOf(*step, owner.ToWorld(step->EffectPos()), owner.Forward()));
    if (effect && step->EffectLife != 0) effect->Stop(step->EffectLife);
}

template <class Step>
void ShakeCamera(const Step& step, const Shared<SkillVo>& skill) {
    CameraShakeManager::Instance().Play(step.ShakeCount, step.ShakeMode, step.Amplitude, step.ShakeTime,
                                        skill ? skill->Id : 0);
}

/// Calls a component's function after that many seconds, or at once when they are none.
template <class Owner>
void CallIn(float seconds, Owner& owner, void (Owner::*method)()) {
    seconds > 0 ? owner.After(seconds, method) : (owner.*method)();
}

}  // namespace nightreap
