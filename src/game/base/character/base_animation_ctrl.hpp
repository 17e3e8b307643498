/*
 * Offers calls for movement, attacks, birth, hurt and death, which write typed animator parameters
 * through the setValue overloads. The base versions have no timing of their own: a birth or a
 * hurt, once begun, stays set until its End method is called. Subclasses can override the virtual
 * methods, while SetBool and SetInteger pass any named parameter straight through.
 */
#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/character/animation_names.hpp"

namespace engine {
class Animator;
}

namespace nightreap {

class Character;

/// Drives a character's animator through its named parameters. With no animator or no controller, writes do nothing
/// and reads give 0.
class BaseAnimationCtrl : public engine::Object {
public:
    virtual void Initialize(Character& owner);
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    // Initialize does not hook this one to the owner, so it needs a caller of its own.
    virtual void OnLateUpdate() {}

    virtual void Idle() {}
    virtual void ShowAction(int type) { setValue(AnimationName::SHOW_ACTION, type); }

    virtual void Move(int type, float speed);
    /// Walks for `MOVE_TYPE_WALK` and runs for any other type; during an attack the gait stays as it is.
    virtual void Move(int type);
    virtual void Walk() { setValue(AnimationName::MOVE_TYPE, AnimationValue::MOVE_TYPE_WALK); }
    virtual void Run() { setValue(AnimationName::MOVE_TYPE, AnimationValue::MOVE_TYPE_RUN); }
    virtual void StopMove();
    // Independent of isMove: the base answers false even while that flag is set.
    virtual bool moving() const { return false; }

    // Sets the flag alone, while Attack sets the parameter alone. Move holds the gait only if this
    // flag is set.
    virtual void SetAttacking(bool attacking) { isAttack = attacking; }
    virtual void Attack() { Attack(AnimationValue::MAIN_ATTACK); }
    virtual void Attack(int type) { setValue(AnimationName::ATTACK, type); }
    virtual void StopAttack();
    // Shares the ATTACK parameter with Attack, so the later of the two calls wins.
    virtual void switchWeapon(int type) { setValue(AnimationName::ATTACK, type); }

    virtual void BeginBirth() { setValue(AnimationName::BIRTH, true); }
    virtual void EndBirth() { setValue(AnimationName::BIRTH, false); }
    virtual void OnHurt(int type) { setValue(AnimationName::HURT, type); }
    virtual void EndHurt() { setValue(AnimationName::HURT, 0); }
    virtual void OnDie() { setValue(AnimationName::DEATH, true); }
    virtual void OnEndDie() {}

    void SetBool(std::string_view name, bool value) { setValue(name, value); }
    void SetInteger(std::string_view name, int value) { setValue(name, value); }
    float getFloatValue(std::string_view name) const;
    bool getBoolValue(std::string_view name) const;
    int getIntegerValue(std::string_view name) const;

    Ref<engine::Animator> Animator() const { return _animator; }

    Ref<Character> Owner;
    bool isMove = false;
    bool isAttack = false;
    bool isMoveAndFire = false;

protected:
    // The argument's type picks the setter: 2 goes to SetInteger and 2.0f to SetFloat.
    void setValue(std::string_view name, int value);
    void setValue(std::string_view name, float value);
    void setValue(std::string_view name, bool value);

    Ref<engine::Animator> _animator;
    Ref<Node> tr;
};

}  // namespace nightreap
