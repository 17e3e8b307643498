/*
 * Holds what attacks and hit reactions share: the current skill record, the playing flag, the
 * weapon's nodes and the animator writes. WhenStarted works out which side is the enemy; UseSkill
 * or UseAction then picks a record, ChangeClip marks it as playing, and Stop ends it and raises
 * unLockEvent. Character binds that event and reads playing, interrupt and Interrupt to decide
 * whether another skill may start.
 */
#include "game/base/character/base_skill.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/character/animation_names.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"

namespace nightreap {
namespace {

using Name = AnimationName;

bool IsAnyOf(std::string_view key, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, key) != names.end();
}

}  // namespace

void BaseSkill::WhenStarted() {
    character = Get<Character>();
    const bool isMonster = Host().HasTag(Tags::MONSTER);
    // A monster's mask holds players only; a player's holds props as well as monsters.
    layerMask = isMonster ? engine::MaskOf({Layers::PLAYER}) : engine::MaskOf({Layers::MONSTER, Layers::PROPS});
    enmenyTag = isMonster ? Tags::PLAYER : Tags::MONSTER;
    ownerTag = isMonster ? Tags::MONSTER : Tags::PLAYER;
    // Comes after character is set, because it copies the fire point and gun node from it.
    ResetWeapon();
}

void BaseSkill::ResetWeapon() {
    gun = Host().Find(RoleUtils::GunPath(EquipManager::Instance().weaponType()));
    goodBasic = GoodsListManage::Instance().getBasicGood(RoleManager::Instance().roleBaseInfo()->gunBodyId);
    layerMap = engine::MaskOf({Layers::MAP_BLOCK});
    if (!character) return;
    fireTrans = character->fireTrans;
    gunTrans = character->gunTrans;
}

void BaseSkill::UseSkill(const Shared<SkillVo>& skill) {
    SkillID = 0;
    if (!skill) return;
    _skillVO = skill;
    // ChangeClip sets the flag again; a record with an Id of 0 leaves it as it was.
    if (skill->Id != 0) playing = false;
    SkillID = skill->Id;
}

void BaseSkill::UseSkill(int skillId) {
    const Shared<SkillVo> skill = SkillManager::Instance().GetSkillVOByTypeId(skillId);
    // Stored here too, since the overload returns early on null and would keep the previous
    // record.
    _skillVO = skill;
    UseSkill(skill);
}

void BaseSkill::UseAction(int skillid, Vec3 /*weaponPos*/, Vec3 /*firePos*/) { UseSkill(skillid); }

void BaseSkill::UseAction(int skillid, Vec3 weaponPos, Vec3 firePos, bool moving) {
    // Set before the action starts, because SetAnimator reads it to choose the shot.
    _moving = moving;
    UseAction(skillid, weaponPos, firePos);
}

void BaseSkill::ChangeClip(int /*actId*/) {
    playing = true;
    _isstop = false;
}

void BaseSkill::Stop() {
    _isstop = true;
    playing = false;
    unLockEvent();
}

void BaseSkill::LockCharacter() {
    if (!character) return;
    character->LockPlayerInput(mInputType);
    character->LockMove(true);
    _islock = true;
}

bool BaseSkill::Interrupt(int skillId) const {
    if (!_skillVO || _skillVO->ItrptHit != 1) return false;
    // The text 0 admits the hit of any skill. Otherwise the whole id must be listed: 15 matches
    // the entry "15" but not "150".
    if (_skillVO->itrpthitIds == "0") return true;
    const std::vector<std::string> ids = _skillVO->itrptIds();
    return std::ranges::find(ids, std::to_string(skillId)) != ids.end();
}

// With no record the answer is yes, whereas Interrupt answers no.
bool BaseSkill::interrupt() const { return !_skillVO || _skillVO->Interrupt == 1; }

void BaseSkill::SetAnimator(std::string_view key, std::string_view value) const {
    if (!animator) return;
    // The standing shot gives way to the one that leaves the legs free.
    if (key == Name::ATTACK && _moving && value == "10") value = "1";

    // The key decides the parameter's type; a key in none of the groups is ignored.
    if (IsAnyOf(key, {Name::MOVE_TYPE, Name::SHOW_ACTION, Name::ATTACK, Name::HURT})) {
        animator->SetInteger(key, engine::ParseInt(value));
    } else if (IsAnyOf(key, {Name::MOVE, Name::SPAWN, Name::BIRTH, Name::DEATH})) {
        // Only the text "1" means true; even "true" would give false.
        animator->SetBool(key, value == "1");
    } else if (key == Name::MOVE_SPEED) {
        animator->SetFloat(key, engine::ParseFloat(value));
    }
}

Ref<Character> BaseSkill::GetTargetCharacter(Ref<Node> go) { return go ? go->Get<Character>() : nullptr; }

void BaseSkill::TargetPos(Node& trans, Vec3 point) const {
    trans.SetPosition(point);
    trans.LookAt(point + Host().Forward());
}

}  // namespace nightreap
