#pragma once

#include <array>

#include "battle/characters/animation/move_animation.hpp"
#include "game/base/character/base_animation_ctrl.hpp"

namespace nightreap {

/// Animates a player: picks the run that fits the way it moves while it aims elsewhere, and plays its footsteps.
class PlayerAnimationCtrl final : public BaseAnimationCtrl {
public:
    using BaseAnimationCtrl::Attack;

    void Initialize(Character& owner) override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    bool moving() const override { return isMove; }
    void Attack(int type) override;

private:
    std::array<WalkAnimation, 4> moveAnimations;
    const WalkAnimation* bestAnimation = nullptr;
    MovementSample movement_;
    Ref<Node> shoeTr;
    float lastFootStep = 0;
};

}  // namespace nightreap
