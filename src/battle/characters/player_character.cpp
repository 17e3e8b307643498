/*
 * Drives the player's own character in a fight. Creation builds the body, the camera link, the
 * controllers and the tie to the HUD, and registers the search for a target, which Destroy() has
 * to take back. A skill stops the current act, turns the player to the nearest living monster and
 * then starts. Touching a drop pulls it in, shows a caption and passes the touch on. Death happens
 * once, and shuts the controls before the scene is told.
 */
#include "battle/characters/player_character.hpp"

#include "battle/characters/animation/player_animation_ctrl.hpp"
#include "battle/characters/outfitting.hpp"
#include "battle/characters/states/attack_controller.hpp"
#include "battle/characters/states/character_move_state.hpp"
#include "battle/characters/states/player_move_controller.hpp"
#include "battle/drops/drop_item.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/motion/tweens.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/hubs.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/config/buff_effect_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/fight/kill_bold_panel.hpp"
#include "hud/core/habits/captions.hpp"

namespace nightreap {
namespace {

constexpr int kReviveSkill = 15001;
constexpr float kReviveSkillDelay = 0.5f;
constexpr float kSightRadius = 30;
constexpr int kPlayerEffectType = 0;

constexpr Color kPickupColor = Color::Rgb(0xfbd860);
constexpr float kPickupHeight = 0.7f;
constexpr float kPickupSeconds = 0.4f;

void Shape(engine::CapsuleCollider& capsule, float radius, float height, Vec3 center) {
    capsule.radius = radius;
    capsule.height = height;
    capsule.center = center;
}

/// Empty for a drop that is picked up without a word.
std::string PickupText(const DropItem& drop) {
    const auto counted = [&](const char* key) { return TextOf(key, {{"%count%", drop.count()}}); };
    switch (drop.type()) {
        case DropType::DROP_TYPE1: return counted("gold");
        case DropType::DROP_TYPE2: return counted("atk");
        case DropType::DROP_TYPE3: return counted("blood");
        case DropType::DROP_TYPE4: return counted("def");
        case DropType::DROP_TYPE7: return counted("getcash");
        // Goods that the table does not know give an empty text, so the pickup happens without a
        // caption.
        case DropType::DROP_TYPE6: {
            const Shared<GoodsBasic> goods = GoodsListManage::Instance().getBasicGood(drop.itemVo->goods_id);
            return goods ? TextOf("getgoods", {{"%name%", goods->goods_name}}) : "";
        }
        default: return {};
    }
}

}  // namespace

void PlayerCharacter::OnCreated() {
    AddBody();
    EnmenyLayer = engine::MaskOf({Layers::MONSTER});
    EnmenyTag = Tags::MONSTER;
    attackPanel = SceneWindow<Joystick>("Joystick");
    // The panel can be missing from a scene, and then no clip request is tied to it.
    if (attackPanel) attackPanel->ResetClipDelegateEvent = {this, &PlayerCharacter::ChangeClipRequest};
    killBold = SceneWindow<KillBoldPanel>("KillBoldPanel");
    Character::OnCreated();

    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (const Ref<CameraFollow> follow = camera ? camera->Get<CameraFollow>() : nullptr) {
        // The camera is put at the player straight away as well as being told to follow.
        follow->target = tr;
        follow->SetPosition(*tr);
    }
    SetAnimationCtrl(Make<PlayerAnimationCtrl>());
    AddControls();
    DelegateWeapon::Instance().AddFindTarget({this, &PlayerCharacter::FindAttackTarget});
    navMeshAgent = AgentOf(Host(), static_cast<float>(RoleManager::Instance().roleBaseInfo()->speed));
}

void PlayerCharacter::AddBody() {
    body_ = GetOrAdd<engine::RigidBody>();
    body_->useGravity = true;
    body_->interpolate = true;
    body_->constraints = engine::kSliding;

    // Has to be asked before the next line, after which there is always a capsule. A body that
    // came with one does not get the wide one added.
    const bool isBare = !Get<engine::CapsuleCollider>();
    Shape(GetOrAdd<engine::CapsuleCollider>(), 0.2f, 1.7f, {0, 1, 0.1f});
    // The slim body slips through crowds, but another player's bullets would miss it.
    if (isBare && FightCalculate::Instance().isPvP) Shape(Host().Add<engine::CapsuleCollider>(), 0.5f, 1, {0, 0.5f, 0});
}

void PlayerCharacter::AddControls() {
    mMoveController = Host().Add<PlayerMoveController>();
    mMoveController->owner = this;
    mCharacterMoveState = AddState<CharacterMoveState>();
    mAttackController = Host().Add<AttackController>();
    mAttackController->owner = this;
    SetAttackType(AttackType::HalfAuto);
}

void PlayerCharacter::OnStarted() {
    Character::OnStarted();
    // The skill is used only after a revival, and only by a player who has it.
    if (IsReLive && SkillManager::Instance().GetSkillVOByTypeId(kReviveSkill)) {
        After(kReviveSkillDelay, &PlayerCharacter::UseReviveSkill);
    }
}

void PlayerCharacter::UseReviveSkill() {
    // The player may have died again during the half second of delay.
    if (!isdied) UserSkill(kReviveSkill, 1);
}

void PlayerCharacter::Destroy() {
    // The delegate is shared and would go on calling a destroyed character. The object and method
    // must be the same pair that OnCreated() added.
    DelegateWeapon::Instance().RemoveFindTarget({this, &PlayerCharacter::FindAttackTarget});
    Character::Destroy();
}

void PlayerCharacter::SetDataVo(Shared<LiveThingVo> dataVo) {
    Character::SetDataVo(std::move(dataVo));
    if (!_dataVo) return;
    _dataVo->AddPassiveSkill(SkillManager::Instance().bdSkills());
    // The resistances come from the role's base record and not from the record passed in.
    TakeResistances(*_dataVo, *RoleManager::Instance().roleBaseInfo());
}

bool PlayerCharacter::isVip() const { return RoleManager::Instance().roleBaseInfo()->isVip(); }

Shared<PlayerAnimationCtrl> PlayerCharacter::AnimationContrl() const {
    return _animationContrl.As<PlayerAnimationCtrl>();
}

void PlayerCharacter::UserSkill(int skillId, int level) {
    if (!_skillAct) return;
    // The running act is stopped and its flags cleared before the new one starts, so that nothing
    // of the old act is taken for the new.
    _skillAct->Stop();
    isChangeClip = false;
    // Ceasing fire stops whatever plays while this is set.
    isInFire = false;
    // The target is looked for again so that the player already faces it when the skill begins.
    FindAttackTarget();
    Character::UserSkill(skillId, level);
    // Only the end of an act clears this, so a skill that did not start must not set it.
    isSkilling = _skillAct->playing;
    if (_isAutoFlight) StopMove();
}

bool PlayerCharacter::isInSkill() const { return _skillAct && _skillAct->IsInSkill(); }

void PlayerCharacter::FindAttackTarget() {
    // Cleared first, so that an empty surrounding leaves no target from an earlier search.
    curTarget = nullptr;
    const Vec3 here = Host().Position();
    // Starts beyond any real distance, so the first valid monster is taken. With monsters at 12, 7
    // and 9 the search keeps 12, then 7, and passes over 9. Of two at the same distance the first
    // one found stays.
    float nearest = engine::Physics::kUnlimited;
    for (const Ref<engine::Collider>& collider : engine::Physics::OverlapSphere(here, kSightRadius, EnmenyLayer)) {
        const Node& body = collider->Host();
        const Ref<CharacterTran> link = body.HasTag(Tags::MONSTER) ? body.Get<CharacterTran>() : nullptr;
        // Bodies without a character, the dead and those still being born are no targets.
        if (!link || link->character->IsDeath() || link->character->IsBirth) continue;
        if (const float distance = glm::distance(here, body.Position()); distance < nearest) {
            nearest = distance;
            curTarget = link->character;
        }
    }
    if (curTarget) LookTo(curTarget->Host().Position());
}

void PlayerCharacter::AddBuffer(const Shared<SkillVo>& skill) {
    if (skill) Character::AddBuffer(skill);
}

void PlayerCharacter::GetEffectMsg(const Shared<SkillVo>& skill) {
    // The skill is read directly, so it must not be empty here. The player has one fixed effect
    // type, where a monster's comes from its record.
    _buffEffectVO = BuffEffectManager::Instance().GetBuffEffectVO(skill->BuffEffect, kPlayerEffectType);
}

void PlayerCharacter::WhenEntered(engine::Collider& other) {
    Node& touched = other.Host();
    // Everything that does not carry this tag is ignored, so walls and monsters do not count as
    // pickups.
    if (!touched.HasTag(Tags::DEATH)) return;
    // The point follows the player across the ground, but its height is a fixed one in the world.
    const Vec3 chest{Host().Position().x, kPickupHeight, Host().Position().z};
    ui::MoveTo(touched, chest, kPickupSeconds);

    const Ref<DropItemType> link = touched.Get<DropItemType>();
    // The flight has already begun by now, so a tagged object without a drop behind it still moves
    // but gives nothing.
    if (!link || !link->classType) return;
    // The caption is made from the drop before OnTouch() is called, while its type and count are
    // as they were found.
    if (const std::string text = PickupText(*link->classType); !text.empty()) ShowHUDText(text);
    link->classType->OnTouch(chest);
}

void PlayerCharacter::ShowHUDText(const std::string& text) { Character::ShowHUDText(text, kPickupColor); }

void PlayerCharacter::OnBeHiter(const Shared<SkillVo>& skill, const Shared<HitedVo>& hitedVo) {
    // Read before the base class gets the hit, since it can change the record. The health below is
    // read afterwards, so the panel shows what is left.
    const bool isHurt = hitedVo->damage > 0;
    Character::OnBeHiter(skill, hitedVo);
    if (killBold && isHurt) killBold->ShowBlod(_dataVo->hp(), _dataVo->maxHp());
}

void PlayerCharacter::OnBleed(const Shared<HitedVo>& hitedVo) {
    if (hitedVo && CurrentScene()->SceneType == GameSenceType::NEW_STEP_SENCE) {
        // The value is raised before the base class reads it: 0 or -20 becomes 1, and 35 stays 35.
        hitedVo->hitedhp = std::max(hitedVo->hitedhp, 1);
    }
    Character::OnBleed(hitedVo, true);
}

void PlayerCharacter::OnDie() {
    // Only the first call goes on. The delayed revive skill looks at the same flag.
    if (std::exchange(isdied, true)) return;
    // The controllers are shut off before the movement stops, so that they do not start it again.
    mMoveController->SetEnabled(false);
    mAttackController->Unload();
    mAttackController->SetEnabled(false);
    StopMove();
    _animationContrl->OnDie();
    Character::OnDie();
    LockMove(true);
    // From here on, forces and collisions no longer push the body.
    body_->isKinematic = true;

    const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    PlaySound(player->sex == SexType::BOY ? SoundType::MAN_DEA : SoundType::WOMAN_DEA, Host());
    // The scene is given the id from the role's record.
    CurrentScene()->OnPlayerDeath(player->id);
}

}  // namespace nightreap
