#pragma once

#include "battle/characters/states/attack_type.hpp"
#include "battle/maths/tile_util.hpp"
#include "game/base/character/base_character_state.hpp"
#include "game/base/character/input_type.hpp"

namespace nightreap {

class JoystickThumb;
class PlayerCharacter;
class SkillButton;

/// Turns the attack stick and the skill buttons into the player's fire and skills. While the stick is held it keeps
/// the player aimed at the nearest monster in range.
class AttackController final : public BaseCharacterState {
public:
    AttackType attackType() const { return _attackType; }
    void SetAttackType(AttackType type);
    void OnSetAttackType(AttackType type);

    void OnUseSkill(Ref<SkillButton> button);
    /// Only `ATTACK_MAIN` has anything to lock here.
    void LockInput(InputType value);
    void UnLockInput(InputType value);
    /// Lets go of the joystick's buttons.
    void Unload();
    void OnReset() {}

    /// One step of aiming with the stick itself.
    void DoMenulAttack();
    /// Whether a point lies in the triangle of the player's view.
    bool CanSeeTarget(Vec3 target) const;

    Ref<Character> curTarget;
    /// Half the width of that view in degrees, and its depth.
    float seeAngle = 90;
    float attackDistance = 30;

private:
    void WhenCreated() override;
    void EachStep() override;
    void FindAttackTarget();
    void Aim();
    bool IsInRange(const Character& target) const;
    void DoFire();
    void StopFire();

    Ref<PlayerCharacter> mPlayerCharacter;
    Ref<JoystickThumb> joystickAttack;
    AttackType _attackType{};
    float AttackAngle = TileUtil::STOP_ATTACK;
    bool isFire = false;
    bool canMainAttack = true;
    float pressTime = 0;
    float lastFindTargetTime = 0;
    /// Where the stick was when it last aimed, and when.
    Vec2 lastAttackPos;
    float lastRoteTime = 0;
};

}  // namespace nightreap
