/*
 * Turns movement and attack calls into animator parameters, and keeps the flags isMove, isAttack
 * and isMoveAndFire beside them. Initialize must run first: it fetches the animator and hooks two
 * update methods to the owner. Move reads isAttack to decide whether the gait may change, so the
 * order of attack and move calls matters.
 */
#include "game/base/character/base_animation_ctrl.hpp"

#include "engine/animation/animator.hpp"
#include "game/base/character/character.hpp"

namespace nightreap {

void BaseAnimationCtrl::Initialize(Character& owner) {
    Owner = owner;
    tr = owner.Host();
    _animator = owner.Get<engine::Animator>();
    // Without an animator nothing is hooked up, so the owner's delegates do not call OnUpdate or
    // OnFixedUpdate.
    if (!_animator) return;
    owner.OnUpdateDelegate.Add(this, &BaseAnimationCtrl::OnUpdate);
    owner.OnFixedUpdateDelegate.Add(this, &BaseAnimationCtrl::OnFixedUpdate);
}

void BaseAnimationCtrl::Move(int type, float speed) {
    // Written even during an attack, when the call below leaves the gait alone.
    setValue(AnimationName::MOVE_SPEED, speed);
    Move(type);
}

void BaseAnimationCtrl::Move(int type) {
    setValue(AnimationName::MOVE, AnimationValue::MOVE);
    isMove = true;
    isMoveAndFire = isAttack;
    if (isAttack) return;
    if (type == AnimationValue::MOVE_TYPE_WALK) {
        Walk();
    } else {
        Run();
    }
}

void BaseAnimationCtrl::StopMove() {
    setValue(AnimationName::MOVE, AnimationValue::STOP_MOVE);
    setValue(AnimationName::MOVE_TYPE, AnimationValue::MOVE_TYPE_STOP);
    isMoveAndFire = false;
    isMove = false;
}

void BaseAnimationCtrl::StopAttack() {
    // isMove and the gait stay untouched, so it takes the next Move call to pick walk or run
    // again.
    isMoveAndFire = false;
    isAttack = false;
    setValue(AnimationName::ATTACK, AnimationValue::STOP_ATTACK);
}

void BaseAnimationCtrl::setValue(std::string_view name, int value) {
    if (_animator) _animator->SetInteger(name, value);
}

void BaseAnimationCtrl::setValue(std::string_view name, float value) {
    if (_animator) _animator->SetFloat(name, value);
}

void BaseAnimationCtrl::setValue(std::string_view name, bool value) {
    if (_animator) _animator->SetBool(name, value);
}

float BaseAnimationCtrl::getFloatValue(std::string_view name) const {
    return _animator ? _animator->GetFloat(name) : 0;
}

bool BaseAnimationCtrl::getBoolValue(std::string_view name) const { return _animator && _animator->GetBool(name); }

int BaseAnimationCtrl::getIntegerValue(std::string_view name) const {
    return _animator ? _animator->GetInteger(name) : 0;
}

}  // namespace nightreap
