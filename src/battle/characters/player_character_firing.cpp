/*
 * Runs the player's gun: raising it, firing, counting bullets and changing the clip. The stick
 * calls OnFire again and again while it is held, the auto-fight calls DoAttack, and both lead to
 * Shoot or BeginClipChange. The flags isStoped, isUpGun, isInFire and isChangeClip carry the state
 * from one call to the next. A finished clip change goes through ResetClip, which looks at
 * isStoped to tell whether fire is still wanted.
 */
#include "battle/characters/player_character.hpp"
#include "battle/characters/states/attack_controller.hpp"
#include "battle/characters/states/character_move_state.hpp"
#include "battle/maths/tile_util.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/joystick.hpp"

namespace nightreap {
namespace {

constexpr float kFullPace = 1;
constexpr float kFiringPace = 0.5f;

}  // namespace

void PlayerCharacter::InitWeaponData() {
    const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    gun_ = GunData::Of(*player);
    if (_currentWeapon) _currentWeapon->CurBullet = _currentWeapon->TotalBullet = gun_.totalBullet;
    gunTrans = GunData::BoneOf(Host());
    _moveSpeed = _baseSpeed = static_cast<float>(player->speed);
    if (_skillAct) _skillAct->ResetWeapon();
}

void PlayerCharacter::SwitchWeapon(int id) {
    Character::SwitchWeapon(id);
    _currentWeapon->CurBullet = _currentWeapon->TotalBullet = gun_.totalBullet;
    ShowBulletNum();
}

void PlayerCharacter::SetAttackType(AttackType type) {
    if (mAttackController) mAttackController->SetAttackType(type);
}

// Works from the base speed, so repeated calls do not add up: a base of 6 gives 3 while firing,
// however often this runs, and 6 again at full pace.
void PlayerCharacter::SetPace(float shareOfBase) {
    _moveSpeed = _baseSpeed * shareOfBase;
    mCharacterMoveState->SetSpeed(_moveSpeed);
}

void PlayerCharacter::OnFire(float rote) {
    if (!_skillHit || _skillHit->playing || _isAutoFlight) return;
    mCharacterMoveState->attackRote = isLockTarget;
    mCharacterMoveState->AttackRoteTo(rote);
    if (engine::ToInt(rote) == TileUtil::STOP_ATTACK) {
        isStoped = true;
        isUpGun = false;
        // StopFire clears isChangeClip, so a change under way is left to run; ResetClip then sees
        // isStoped and restores the pace.
        if (!isChangeClip) StopFire();
        return;
    }

    isStoped = false;
    SetPace(kFiringPace);
    _animationContrl->SetAttacking(true);
    // Raising the gun would take the place of a skill that has already been paid for.
    if (isChangeClip || isInSkill()) return;
    // The first call raises the gun and fires nothing; it takes a later one to shoot.
    if (!isUpGun) {
        _skillAct->JustAct(gun_.upGunId);
        isUpGun = true;
        return;
    }
    if ((_skillAct->playing && !isInFire) || !gun_.IsReady(*_skillAct)) return;
    if (_currentWeapon->CurBullet > 0) return Shoot();
    // The clip is empty, but the act of the last shot may finish before the change begins.
    if (_skillAct->playing) return;
    isUpGun = false;
    BeginClipChange();
}

void PlayerCharacter::DoAttack() {
    if (isSkilling || !_skillAct) return;
    isStoped = false;
    if (isChangeClip || (_skillAct->playing && !isInFire)) return;
    if (_currentWeapon->CurBullet <= 0) return BeginClipChange();
    if (!gun_.IsReady(*_skillAct)) return;
    // Sets the speed without telling the move state, whose steps SetAutoFlight turns off through
    // stopRun during the auto-fight.
    _moveSpeed = _baseSpeed * kFiringPace;
    _animationContrl->SetAttacking(true);
    Shoot();
}

void PlayerCharacter::Shoot() {
    isInFire = true;
    gun_.Fire(*_skillAct, _animationContrl->moving());
}

void PlayerCharacter::BeginClipChange() {
    _skillAct->Stop();
    _animationContrl->SetAttacking(true);
    isChangeClip = true;
    _skillAct->ChangeClip(gun_.changeActId);
}

void PlayerCharacter::ChangeClipRequest() {
    if (isdied || _isAutoFlight || !_skillAct || _skillAct->playing || isChangeClip) return;
    if (_currentWeapon->CurBullet >= _currentWeapon->TotalBullet) return;
    BeginClipChange();
    SetPace(kFiringPace);
}

void PlayerCharacter::StopAttack() {
    isStoped = true;
    // ResetClip comes first because StopFire drops isChangeClip: an interrupted change thus still
    // leaves a full clip.
    if (isChangeClip) ResetClip();
    StopFire();
}

void PlayerCharacter::StopFire() {
    Character::StopFire();
    isInFire = false;
    isChangeClip = false;
    _animationContrl->StopMove();
    _animationContrl->StopAttack();
    SetPace(kFullPace);
}

void PlayerCharacter::CurBullet() {
    if (--_currentWeapon->CurBullet == 0) _skillAct->Stop();
    ShowBulletNum();
}

void PlayerCharacter::ResetClip() {
    _currentWeapon->CurBullet = _currentWeapon->TotalBullet;
    ShowBulletNum();
    isChangeClip = false;
    if (!isStoped) return;
    isInFire = false;
    _animationContrl->SetAttacking(false);
    SetPace(kFullPace);
}

void PlayerCharacter::ShowBulletNum() const {
    if (!attackPanel) return;
    attackPanel->UpdateBulletInfo(fmt::format("{}/{}", _currentWeapon->CurBullet, _currentWeapon->TotalBullet));
}

}  // namespace nightreap
