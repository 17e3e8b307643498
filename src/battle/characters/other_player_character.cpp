/*
 * Fights with a copy of another player's kit under the orders of an AI. The record gives the
 * passive skills and resistances, and OnStarted() builds the skill list, the gun and the
 * navigation agent from it. DoAttack() then prefers a skill whose cool-down is over and falls back
 * to the gun. The flags isInFire and isChangeClip tie shots, skills and clip changes together, and
 * StopFire() clears both.
 */
#include "battle/characters/other_player_character.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/animation/player_animation_ctrl.hpp"
#include "battle/characters/outfitting.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"

namespace nightreap {
namespace {

constexpr int kEquipped = 1;

std::vector<Shared<SkillVo>> EquippedSkills(const PlayerBaseVo& player, bool active) {
    std::vector<Shared<SkillVo>> skills;
    for (const Shared<SkillVo>& skill : player.skillList) {
        // The comparison with active lets one loop serve both kinds: false picks the skills that
        // are not active ones.
        if (skill->status == kEquipped && (skill->ActType == kActiveSkill) == active) skills.push_back(skill);
    }
    return skills;
}

}  // namespace

void OtherPlayerCharacter::OnCreated() {
    SetAnimationCtrl(Make<PlayerAnimationCtrl>());
    Character::OnCreated();
}

void OtherPlayerCharacter::SetDataVo(Shared<LiveThingVo> dataVo) {
    Character::SetDataVo(std::move(dataVo));
    _playerVo = _dataVo.As<PlayerBaseVo>();
    if (!_playerVo) return;
    _playerVo->AddPassiveSkill(EquippedSkills(*_playerVo, false));
    TakeResistances(*_playerVo, *_playerVo);
}

void OtherPlayerCharacter::OnStarted() {
    _playerVo->LType = LiveThingType::OtherPlayer;
    navMeshAgent = AgentOf(Host(), moveSpeed());
    ZDSkillList.clear();
    for (const Shared<SkillVo>& skill : EquippedSkills(*_playerVo, true)) {
        // The record comes from a server, and may name a level that has no cool-down here.
        if (skill->levelVo()) ZDSkillList.push_back({skill});
    }

    gun_ = GunData::Of(*_playerVo);
    gunTrans = GunData::BoneOf(Host());
    // ResetClip() copies the total into the current count, so the total has to be set before it.
    _currentWeapon->TotalBullet = gun_.totalBullet;
    ResetClip();
    Character::OnStarted();
    // The navigation agent moves this body, and a kinematic one is not pushed about by forces at
    // the same time.
    GetOrAdd<engine::RigidBody>().isKinematic = true;
}

void OtherPlayerCharacter::Destroy() {
    // Leaves the shared list before the base class tears the character down, so no entry outlives
    // it.
    std::erase(BaseAIController::monsterList(), this);
    Character::Destroy();
}

float OtherPlayerCharacter::moveSpeed() const { return static_cast<float>(_playerVo->speed); }

bool OtherPlayerCharacter::isVip() const { return _playerVo->isVip(); }

void OtherPlayerCharacter::DoMove(Vec3 target) {
    // An act that is playing is not cut short by an order to walk.
    if (_skillAct->playing) return;
    // This also stops the movement clip, so it has to come before the run clip starts.
    StopAttack();
    _animationContrl->Move(AnimationValue::MOVE_TYPE_RUN);
    navMeshAgent->SetDestination(target);
}

void OtherPlayerCharacter::StopMove() {
    // The agent is made in OnStarted(), and a stop before that has nothing to do.
    if (!navMeshAgent || !navMeshAgent->IsEnabled()) return;
    navMeshAgent->Stop();
    _animationContrl->StopMove();
}

void OtherPlayerCharacter::DoAttack() {
    if (!_skillAct->playing) {
        StopMove();
        _animationContrl->SetAttacking(true);
        if (UseReadySkill()) return;
    }
    // Reached when no skill was ready or an act is playing. The gun's own shot may be followed by
    // another, while any other act is left to finish.
    if (!_skillAct->playing || _skillAct->SkillID == gun_.weaponSkillId) DoFire();
}

bool OtherPlayerCharacter::UseReadySkill() {
    const float now = engine::Time::Now();
    const auto isReady = [now](const InUseSkill& skill) { return skill.expriedTime < now; };
    const int ready = static_cast<int>(std::ranges::count_if(ZDSkillList, isReady));
    if (ready == 0) return false;

    // Counts the ready skills and then walks to the drawn one. With A and C ready and B not, a
    // draw of 1 passes A, ignores B and stops at C. The draw must stay below the count, or the
    // search would run off the end.
    int toSkip = engine::Random::Range(0, ready);
    InUseSkill& chosen =
        *std::ranges::find_if(ZDSkillList, [&](const InUseSkill& skill) { return isReady(skill) && toSkip-- == 0; });
    // Comes before isInFire is set, because it clears that flag.
    StopAttack();
    // A cool-down of 5 used at 12 gives 17, and the skill is ready once the time is past that. The
    // list holds only skills with a level record, so levelVo() can be read here.
    chosen.expriedTime = now + static_cast<float>(chosen.skillVo->levelVo()->CD);
    isInFire = true;
    _skillAct->UseSkill(chosen.skillVo->Id);
    return true;
}

void OtherPlayerCharacter::DoFire() {
    // No shot starts during a clip change, nor during an act that was not begun as fire.
    if (isChangeClip || (_skillAct->playing && !isInFire)) return;
    // This only starts the change. The clip stays empty until ResetClip() fills it.
    if (_currentWeapon->CurBullet <= 0) {
        _skillAct->Stop();
        _animationContrl->SetAttacking(true);
        isChangeClip = true;
        return _skillAct->ChangeClip(gun_.changeActId);
    }
    if (!gun_.IsReady(*_skillAct)) return;
    _animationContrl->SetAttacking(true);
    isInFire = true;
    gun_.Fire(*_skillAct, _animationContrl->moving());
}

void OtherPlayerCharacter::StopAttack() {
    // A change that is broken off still fills the clip, so the next attack does not begin with an
    // empty gun.
    if (isChangeClip) ResetClip();
    StopFire();
}

void OtherPlayerCharacter::StopFire() {
    Character::StopFire();
    isInFire = false;
    isChangeClip = false;
    _animationContrl->StopMove();
    _animationContrl->StopAttack();
}

// DoFire() does not take the round off itself, so the count goes down through this call.
void OtherPlayerCharacter::CurBullet() { --_currentWeapon->CurBullet; }

void OtherPlayerCharacter::ResetClip() {
    _currentWeapon->CurBullet = _currentWeapon->TotalBullet;
    isChangeClip = false;
    isInFire = false;
    _animationContrl->SetAttacking(false);
}

void OtherPlayerCharacter::OnDie() {
    if (const Ref<engine::CapsuleCollider> capsule = Get<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    StopAttack();
    if (playerAIController) playerAIController->Lock();
    Character::OnDie();
    _animationContrl->OnDie();
    CurrentScene()->OnPlayerDeath(Id);
}

}  // namespace nightreap
