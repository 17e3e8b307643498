#pragma once

#include "battle/characters/animation/move_animation.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ClipPlayer;
}

namespace nightreap {

/// Animates a figure that has clips and no animator: blends its runs, and twists its legs under a steady chest.
class PlayerAnimation final : public engine::Component {
public:
    void OnStartFire();
    void OnStopFire();

    void Describe(engine::Fields& field) override;

    Ref<Node> rootBone;
    Ref<Node> upperBodyBone;
    /// It stands up to the first speed, and walks from the second on.
    float maxIdleSpeed = 0.5f;
    float minWalkSpeed = 2;
    std::string idle;
    std::string turn;
    std::string shootAdditive;
    std::vector<MoveAnimation> moveAnimations;
    Ref<engine::ClipPlayer> animationComponent;

private:
    void WhenCreated() override;
    void EachStep() override { movement_.Take(Host()); }
    void EachFrame() override;
    void AfterFrame() override;

    /// From 0 when walking to 1 when standing.
    float Idleness() const;
    void TwistTowardsMovement();
    void LetLegsCatchUp();

    MovementSample movement_;
    const MoveAnimation* bestAnimation = nullptr;
    float idleWeight = 0;
    /// The legs' twist against the body, where they face and where they should.
    float lowerBodyDeltaAngle = 0;
    Vec3 lowerBodyForward = engine::kForward;
    Vec3 lowerBodyForwardTarget = engine::kForward;
};

}  // namespace nightreap
