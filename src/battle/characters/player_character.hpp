#pragma once

#include "battle/characters/gun_data.hpp"
#include "battle/characters/states/attack_type.hpp"
#include "game/base/character/character.hpp"

namespace engine {
class NavAgent;
class RigidBody;
}  // namespace engine

namespace nightreap {

class AttackController;
class CharacterMoveState;
class Joystick;
class KillBoldPanel;
class PlayerAIController;
class PlayerAnimationCtrl;
class PlayerMoveController;

/// The local player's body in a fight. The sticks or the auto-fight drive it; the joystick window must be open first.
class PlayerCharacter final : public Character {
public:
    using Character::AddBuffer, Character::LockMove, Character::OnBleed, Character::ShowHUDText;
    using Character::ShowProgressBar, Character::UserSkill;

    void OnCreated() override;
    void OnStarted() override;
    void Destroy() override;
    void SetDataVo(Shared<LiveThingVo> dataVo) override;
    bool isVip() const override;
    Shared<PlayerAnimationCtrl> AnimationContrl() const;

    // Moving.

    float moveSpeed() const override { return _moveSpeed; }
    float baseSpeed() const override { return _baseSpeed; }
    using Character::OnPlayerMoveByJoy;
    void OnPlayerMoveByJoy(Vec3 dir);
    void DoMove(Vec3 target) override;
    void StopMove() override;
    void LookTo(Vec3 point) override;
    void SetPosition(Vec3 newPosition) override { Host().SetPosition(newPosition); }
    bool isAutoFlight() const { return _isAutoFlight; }
    void SetAutoFlight(bool isAuto);

    // Locks are counted by kind, so that whoever holds the player lets go by itself.

    void LockMove(bool isLock, Vec3 newPosition) override;
    void LockPlayerInput(InputType value) override;
    void UnLockPlayerInput(InputType value) override;

    // The gun.

    void InitWeaponData() override;
    void SwitchWeapon(int id) override;
    /// A request to fire at that angle, or to cease at `TileUtil::STOP_ATTACK`.
    void OnFire(float rote) override;
    void SendFireStatus(float angle) { OnFire(angle); }
    /// One try of the auto-fight to fire.
    void DoAttack() override;
    void StopAttack() override;
    void StopFire() override;
    void CurBullet() override;
    void ResetClip() override;
    void ChangeClipRequest();
    void ShowBulletNum() const;
    void SetAttackType(AttackType type);

    // Skills.

    void UserSkill(int skillId, int level) override;
    bool isInSkill() const;
    /// Faces the nearest living monster.
    void FindAttackTarget();
    void AddBuffer(const Shared<SkillVo>& skill) override;
    void GetEffectMsg(const Shared<SkillVo>& skill) override;

    // Being hit, and touching drops.

    void OnBeHiter(const Shared<SkillVo>& skill, const Shared<HitedVo>& hitedVo) override;
    void OnBleed(const Shared<HitedVo>& hitedVo) override;
    void OnDie() override;
    void WhenEntered(engine::Collider& other) override;
    /// In the colour of pickups.
    void ShowHUDText(const std::string& text);
    void ShowProgressBar(bool /*isShow*/) override {}

    Ref<Joystick> attackPanel;
    Ref<PlayerAIController> mPlayerAIController;
    Ref<Character> curTarget;
    /// The attack controller aims at a monster, so running does not turn the body.
    bool isLockTarget = false;
    bool isChangeClip = false;
    /// Set before the start on a player who has been revived, who then gets the revive skill.
    bool IsReLive = false;

private:
    void AddBody();
    void AddControls();
    void UseReviveSkill();
    void SetLocked(InputType kind, bool locked);
    void SetPace(float shareOfBase);
    void BeginClipChange();
    void Shoot();

    Ref<KillBoldPanel> killBold;
    Ref<engine::RigidBody> body_;
    Ref<engine::NavAgent> navMeshAgent;
    Ref<CharacterMoveState> mCharacterMoveState;
    Ref<PlayerMoveController> mMoveController;
    Ref<AttackController> mAttackController;
    OrderedMap<InputType, int> mInputLockDic;

    GunData gun_;
    float _moveSpeed = 0;
    float _baseSpeed = 0;
    /// Fire is released; the gun has been raised since it last was.
    bool isStoped = false;
    bool isUpGun = false;
    bool isdied = false;
    bool _isAutoFlight = true;
};

}  // namespace nightreap
