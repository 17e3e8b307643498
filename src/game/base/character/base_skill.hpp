#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"
#include "game/base/character/input_type.hpp"
#include "game/base/events.hpp"

namespace engine {
class Animator;
}

namespace nightreap {

class BasicEffect;
class Character;

/// Base of the two components that play a character's skills: its attacks, and its reactions to hits.
class BaseSkill : public engine::Component {
public:
    virtual void UseSkill(const Shared<SkillVo>& skill);
    void UseSkill(int skillId);
    virtual void UseAction(int skillid, Vec3 weaponPos, Vec3 firePos);
    virtual void UseAction(int skillid, Vec3 weaponPos, Vec3 firePos, bool moving);
    virtual void ChangeClip(int actId);
    virtual void JustHit(int /*hitid*/) {}
    virtual void JustAct(int /*actid*/) {}
    virtual void Passive(const Shared<SkillVo>& /*skill*/) {}
    virtual void OnDie() {}
    virtual bool IsInSkill() const { return false; }
    virtual void Stop();
    virtual void LockCharacter();
    /// Looks up the gun, its template and the fire point anew.
    virtual void ResetWeapon();

    /// Whether a hit of that skill may replace the running reaction.
    bool Interrupt(int skillId) const;
    /// Whether a hit may break off the running action.
    bool interrupt() const;
    bool islock() const { return _islock; }

    /// Sets an animator parameter from the two texts of an action step.
    void SetAnimator(std::string_view key, std::string_view value) const;
    static Ref<Character> GetTargetCharacter(Ref<Node> go);
    /// Puts a node at a point, facing the way this character faces.
    void TargetPos(Node& trans, Vec3 point) const;

    Ref<engine::Animator> animator;
    /// The skill last used; 0 for none.
    int SkillID = 0;
    bool playing = false;
    DaleteUnLockCharacter unLockEvent;

protected:
    void WhenStarted() override;

    /// The running action's step, and the first and last step of its loop.
    int step = 0;
    int start = 0;
    int end = 0;
    Ref<BasicEffect> _effect;
    Ref<Node> _effObj;
    Shared<SkillVo> _skillVO;

    Ref<Character> character;
    /// The layers of the enemies, and of the walls.
    engine::LayerMask layerMask = 0;
    engine::LayerMask layerMap = 0;
    std::string enmenyTag;
    std::string ownerTag;

    /// The player's gun and its template; a monster has no `gun`.
    Ref<Node> gun;
    Shared<GoodsBasic> goodBasic;
    Ref<Node> fireTrans;
    Ref<Node> gunTrans;

    /// What `LockCharacter` locks.
    InputType mInputType = InputType::MOVE;
    bool _isstop = false;
    bool _moving = false;
    bool _islock = false;
};

}  // namespace nightreap
