/*
 * Reads the attack stick in each step and turns it into fire requests to the player. While the
 * stick is held, Aim picks or keeps a target and sets AttackAngle, and DoFire sends that angle to
 * the player's OnFire; after the release fire lingers, and StopFire ends it. LockInput suspends
 * this by clearing canMainAttack, which also shuts out the skill buttons. DoMenulAttack is a
 * separate step that takes the angle from the stick's position instead.
 */
#include "battle/characters/states/attack_controller.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/player_character.hpp"
#include "engine/core/time.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/fight/joystick_thumb.hpp"
#include "hud/core/fight/skill_button.hpp"
#include "hud/core/fight/skill_name_tips.hpp"
#include "hud/core/hud_manager.hpp"

namespace nightreap {
namespace {

/// Fire goes on this long after a release, so that a tap is enough for a shot.
constexpr float kLingerSeconds = 0.2f;
constexpr float kSearchSeconds = 1;
constexpr float kManualAimSeconds = 0.05f;
constexpr float kAreaTolerance = 0.01f;

float WeaponRange() { return static_cast<float>(RoleManager::Instance().roleBaseInfo()->att_distan()); }

// Takes the vertical part of the cross product, so heights do not count.
float triangleArea(Vec3 a, Vec3 b, Vec3 c) { return std::abs(glm::cross(b - a, c - a).y) / 2; }

// A point inside cuts the triangle into three parts that add up to the whole; from outside they
// add up to more. For corners (0,0), (4,0) and (0,4), with an area of 8, the point (1,1) gives 2 +
// 4 + 2 = 8, but (4,4) gives 24.
bool isINTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const float parts = triangleArea(point, a, b) + triangleArea(point, b, c) + triangleArea(point, c, a);
    return std::abs(parts - triangleArea(a, b, c)) <= kAreaTolerance;
}

}  // namespace

void AttackController::WhenCreated() {
    mPlayerCharacter = Get<PlayerCharacter>();
    const Ref<Joystick> panel = mPlayerCharacter->attackPanel;
    // Without a joystick window joystickAttack stays null, and EachStep then does nothing.
    if (!panel) return;
    joystickAttack = panel->joystickAttack;
    panel->DoAttackActionDelegateEvent = {this, &AttackController::OnUseSkill};
}

void AttackController::Unload() {
    const Ref<Joystick> panel = mPlayerCharacter->attackPanel;
    if (!panel) return;
    panel->DoAttackActionDelegateEvent = nullptr;
    panel->DoJinZhanAction = nullptr;
}

void AttackController::SetAttackType(AttackType type) {
    if (joystickAttack) joystickAttack->canMove = _attackType == AttackType::Menual;
    _attackType = type;
}

void AttackController::OnSetAttackType(AttackType type) { mPlayerCharacter->SetAttackType(type); }

void AttackController::EachStep() {
    if (!canMainAttack || !joystickAttack) return;
    const float now = engine::Time::Now();
    if (joystickAttack->mPressed) {
        Aim();
        DoFire();
        // Renewed while the stick is held, so it ends up as the time of release: let go at 10.0,
        // and fire lasts until just before 10.2, at the last angle.
        pressTime = now;
    } else if (now - pressTime < kLingerSeconds) {
        DoFire();
    } else {
        AttackAngle = Host().EulerAngles().y;
        StopFire();
    }
}

void AttackController::Aim() {
    const float now = engine::Time::Now();
    // Without a target it searches in every step; with one, once a second, so that a monster that
    // has come nearer can take over.
    if (!curTarget || now - lastFindTargetTime >= kSearchSeconds) {
        lastFindTargetTime = now;
        FindAttackTarget();
    }
    // One that died stays locked, no longer aimed at, until the next search takes its place.
    if (curTarget && !curTarget->IsDeath()) {
        if (IsInRange(*curTarget)) {
            const Vec3 point = curTarget->Host().Position();
            mPlayerCharacter->LookTo(point);
            AttackAngle = static_cast<float>(TileUtil::GetRotation(point - Host().Position(), engine::kForward));
        } else {
            curTarget = nullptr;
        }
    }
    // A lock has come and gone while the stick was held.
    if (AttackAngle == TileUtil::STOP_ATTACK) AttackAngle = Host().EulerAngles().y;
    // OnFire reads this in the same step to decide whether the body turns to the angle, so Aim has
    // to run before DoFire.
    mPlayerCharacter->isLockTarget = bool(curTarget);
}

bool AttackController::IsInRange(const Character& target) const {
    return glm::distance(target.Host().Position(), Host().Position()) <= WeaponRange();
}

void AttackController::FindAttackTarget() {
    curTarget = nullptr;
    float minDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Character>& monster : BaseAIController::monsterList()) {
        if (!monster || monster->IsDeath() || !monster->Host().HasTag(Tags::MONSTER)) continue;
        const float distance = glm::distance(monster->Host().Position(), Host().Position());
        if (distance < minDistance && IsInRange(*monster)) {
            minDistance = distance;
            curTarget = monster;
        }
    }
}

void AttackController::DoFire() {
    isFire = true;
    mPlayerCharacter->SendFireStatus(AttackAngle);
}

void AttackController::StopFire() {
    // EachStep calls this in each idle step; the flag lets one stop through after a burst.
    if (!isFire) return;
    curTarget = nullptr;
    mPlayerCharacter->isLockTarget = false;
    mPlayerCharacter->SendFireStatus(TileUtil::STOP_ATTACK);
    isFire = false;
}

void AttackController::LockInput(InputType value) {
    if (!Has(value, InputType::ATTACK_MAIN)) return;
    canMainAttack = false;
    AttackAngle = TileUtil::STOP_ATTACK;
    // The stop goes straight to the player, as EachStep does not get as far as StopFire while
    // canMainAttack is false.
    mPlayerCharacter->SendFireStatus(TileUtil::STOP_ATTACK);
}

void AttackController::UnLockInput(InputType value) {
    if (Has(value, InputType::ATTACK_MAIN)) canMainAttack = true;
}

void AttackController::OnUseSkill(Ref<SkillButton> button) {
    if (!canMainAttack || mPlayerCharacter->isInSkill()) return;
    mPlayerCharacter->UserSkill(button->SkillId, button->level);
    button->ShowCD();

    const Ref<SkillNameTips> tip = HUDManager::Instance().ShowWindow<SkillNameTips>("SkillNameTips");
    const Shared<SkillVo> skill = SkillManager::Instance().GetSkillVOByTypeId(button->SkillId);
    if (tip && skill) tip->SkillName(skill->NameID);
}

void AttackController::DoMenulAttack() {
    if (!joystickAttack->mPressed) {
        AttackAngle = TileUtil::STOP_ATTACK;
        // Forgetting the position lets the next press aim even where the last one did.
        lastAttackPos = {};
        return StopFire();
    }
    const float now = engine::Time::Now();
    // The angle changes at most once in 0.05 seconds and stays as it is while the stick rests;
    // fire goes on all the same.
    if (joystickAttack->position != lastAttackPos && now - lastRoteTime > kManualAimSeconds) {
        lastRoteTime = now;
        lastAttackPos = joystickAttack->position;
        AttackAngle = static_cast<float>(TileUtil::GetFireAngle(lastAttackPos));
    }
    DoFire();
}

bool AttackController::CanSeeTarget(Vec3 target) const {
    const Vec3 eye = Host().Position();
    const auto corner = [&](float yaw) {
        return eye + engine::AngleAxis(yaw, engine::kUp) * Host().Forward() * attackDistance;
    };
    return isINTriangle(target, eye, corner(-seeAngle), corner(seeAngle));
}

}  // namespace nightreap
