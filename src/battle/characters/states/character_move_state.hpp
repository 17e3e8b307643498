#pragma once

#include "engine/core/time.hpp"
#include "game/base/character/base_character_state.hpp"

namespace engine {
class RigidBody;
}

namespace nightreap {

enum class CharacterMoveType { WALK, RUN };

/// Moves a character's body in the direction that it was last given, and turns it to where it runs or aims.
class CharacterMoveState : public BaseCharacterState {
public:
    /// The acceleration, for each unit of missing speed, that makes it up in one step.
    static constexpr float kGrip = 1 / engine::Time::kFixedStep;

    void Lock() override;
    /// Any length but zero is full speed.
    virtual void DoMoveByJoy(Vec3 direction);
    /// These two turn at once; the first only while `attackRote` is set.
    virtual void AttackRoteTo(float yaw);
    virtual void LookTo(Vec3 point);
    virtual void SetPosition(Vec3 /*point*/) {}

    void SetSpeed(float speed) { moveSpeed = speed; }
    CharacterMoveType MoveType() const { return _mCharacterMoveType; }
    /// Walking is half as fast as running.
    void SetMoveType(CharacterMoveType type);

    Vec3 movementTarget;
    /// It faces where it aims, not where it runs.
    bool attackRote = false;
    float roteSpeed = 10;
    /// Raised with its tile in each step that it runs.
    Event<Vec2> OnPositionUpdateDelegateEvent;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachStep() override;
    void Face(Quat rotation);

    Ref<engine::RigidBody> body_;
    Vec3 movementDirection;
    Quat lookAtTarget{1, 0, 0, 0};
    CharacterMoveType _mCharacterMoveType = CharacterMoveType::WALK;
    float moveSpeed = 0;
};

}  // namespace nightreap
