#pragma once

#include <array>

#include "game/base/character/character.hpp"

namespace engine {
class CapsuleCollider;
class RigidBody;
}  // namespace engine

namespace nightreap {

class BaseAIController;
class CharacterMoveState;
class KillBoldPanel;

/// An enemy. It rises from the ground, hunts the player's side, loses limbs, and leaves loot when it dies.
class MonsterCharacter : public Character {
public:
    using Character::AddBuffer, Character::LockMove, Character::OnBleed;

    void OnCreated() override;
    void OnStarted() override;
    void SetDataVo(Shared<LiveThingVo> dataVo) override;
    void DoBirth() override;
    /// From now on it can be hit and buffed.
    void birth();

    float moveSpeed() const override;
    /// The speed that its run clip was made for.
    float relSpeed() const;
    void DoMove(Vec3 target) override;
    void LookTo(Vec3 point) override;
    void SetPosition(Vec3 newPosition) override;
    void LockMove(bool isLock, Vec3 newPosition) override;
    void UnLock();
    /// A flat push away from the target that fades with the distance.
    Vec3 LenardJones(Vec3 target, float size) const;
    /// The way of something tossed up over a point.
    static std::array<Vec3, 3> GetPath(Vec3 point);

    void DoAttack() override;
    void OnFire(float rote) override;
    void AddBuffer(const Shared<SkillVo>& skill) override;
    void GetEffectMsg(const Shared<SkillVo>& skill) override;

    void OnBleed(const Shared<HitedVo>& hitedVo) override;
    void OnDie() override;
    /// Hides the body at once and removes it later.
    void DelayDie();
    virtual void die();
    void drop();
    void showEffect(const Shared<ItemVO>& item);
    void showEffect(const TDropVO& treasure);

    /// Its active skills.
    std::vector<Shared<SkillVo>> SkillList;
    Ref<BaseAIController> mEnemyMovementAI;
    /// A monster has none unless it is given one.
    Ref<CharacterMoveState> mCharacterMoveState;

protected:
    void PlayDeath(int hitId);

    Shared<MonsterVo> most;

private:
    void StartAI();
    void LearnSkills();
    void AddBodyEffect();
    void BreakParts();
    void Summon();
    void BeKilled();

    Shared<MapVO> mapVO;
    Ref<engine::CapsuleCollider> capsule;
    Ref<engine::RigidBody> body_;
    Ref<KillBoldPanel> killBold;
    bool isinDie = false;
};

/// An ordinary monster, which comes up in a cloud of earth.
class Monster10001 : public MonsterCharacter {
public:
    void DoBirth() override;

private:
    void pushBack();

    Ref<Node> effect;
};

/// A boss, whose health the HUD shows in place of a bar over its head.
class RugbyBoss final : public Monster10001 {
public:
    void OnCreated() override;
};

}  // namespace nightreap
