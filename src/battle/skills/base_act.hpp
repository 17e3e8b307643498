#pragma once

#include "game/base/character/base_skill.hpp"
#include "game/base/records/act_records.hpp"

namespace nightreap {

class BaseActItem;

/// The special action of an act's step.
struct ActtingType {
    static constexpr int TYPE0 = 0;
    static constexpr int TYPE1 = 1;  ///< One projectile.
    static constexpr int TYPE2 = 2;  ///< Shows a prop on a bone in place of the gun.
    static constexpr int TYPE3 = 3;  ///< Puts that prop away.
    static constexpr int TYPE4 = 4;  ///< A fan of projectiles.
    static constexpr int TYPE5 = 5;  ///< The owner dies.
    static constexpr int TYPE6 = 6;  ///< Summons a monster.
    static constexpr int TYPE7 = 7;  ///< An effect on a bone.
    static constexpr int TYPE8 = 8;  ///< Refills the clip when it ends.
};

/// Plays a character's shots, skills and reloads, step by step as the table "act" lists them.
class BaseAct final : public BaseSkill {
public:
    using BaseSkill::UseAction;
    using BaseSkill::UseSkill;

    void UseSkill(const Shared<SkillVo>& skill) override;
    /// A shot of the gun, whose bullet and flash start at those offsets from the owner.
    void UseAction(int skillid, Vec3 weaponPos, Vec3 firePos) override;
    /// Both play an act that belongs to no skill; only its loop, when it has one.
    void ChangeClip(int actId) override { JustAct(actId); }
    void JustAct(int actid) override;
    bool IsInSkill() const override { return SkillID != 0 && !isWeapon; }
    void Stop() override;
    void OnDie() override;
    void Passive(const Shared<SkillVo>& skill) override;
    void ResetWeapon() override;
    bool showVipEffect() const { return false; }

private:
    /// The values of a step's `EffectStop` that stop effects when it ends.
    static constexpr int kStopOwnEffect = 1;
    static constexpr int kStopAllEffects = 2;

    // The sequence.
    void DoAct(int actId);
    void Actting();
    void realPlay();
    void OneStepOver();
    void Finish();
    /// Gives the seconds that the step lasts, which a wall may cut short.
    float Slide();

    // What a step shows.
    void ShowStep();
    void ShowMuzzleEffect();
    void ShowStepEffect();
    void ShowBoneEffect();
    void KeepEffect(Ref<Node> effect);
    void EndStepEffect();
    void ReleaseEffect();
    void StopEffects();
    void Shake();

    // What a step does.
    void DoStepAction();
    void LaunchOne();
    void LaunchFan();
    void SetUpItem(Node& item, bool isShot);
    Ref<Node> Bone() const;
    void ShowProp();
    void HideProp();
    void Summon();
    void Hit();
    std::vector<Ref<engine::Collider>> CollidersInReach() const;

    /// Moves the fire point to that offset from the owner, and gives its place in the world.
    Vec3 FirePoint(Vec3 offset) const;

    Shared<ActVO> actVO;
    Shared<ActStepVO> stepVO;
    bool isWeapon = false;
    Vec3 _weaponPos;
    Vec3 _firePos;
    /// The prop that is shown on a bone.
    Ref<Node> changeTrans;
    /// The last projectile, which ends with its owner.
    Ref<BaseActItem> actItem;
    /// The muzzle flash.
    Ref<BasicEffect> _fireCls;
    std::vector<Ref<BasicEffect>> effList;
};

}  // namespace nightreap
