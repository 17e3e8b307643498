/*
 * Gives a weapon's holder its animator controller. Initialize stores the owner, works out the
 * controller's name from the holder's record and the weapon's Id, and passes it to
 * SetAnimatorController. Id must therefore be set beforehand, and the owner comes first because
 * both SetAnimatorController and StartRoutine go through it.
 */
#include "game/base/character/base_weapon.hpp"

#include "engine/animation/animator.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

std::string ControllerFor(const Character& holder, int weaponId) {
    // Players get a controller by weapon and sex. Any other holder uses the one named in its
    // record, which must be a MonsterVo.
    if (holder.CharacterType != CharacterType::PLAYER && holder.CharacterType != CharacterType::OTHER_PLAYER) {
        return "Monster/" + holder.DataVo().As<MonsterVo>()->Control;
    }
    const int sex = holder.DataVo().As<PlayerBaseVo>()->sex;
    return SceneManager::Instance().WeaponManager->GetAnimationControll(weaponId, sex);
}

}  // namespace

void BaseWeapon::Initialize(Character& holder) {
    owner = holder;
    aniControllerName = ControllerFor(holder, Id);
    if (!aniControllerName.empty()) SetAnimatorController(aniControllerName);
}

void BaseWeapon::SetAnimatorController(const std::string& name) {
    _animator = owner->Get<engine::Animator>();
    if (!_animator) return;
    _animator->SetController(ResourcesManager::Instance().InstantiateAnimatorController(name));
    _animator->SetLayerWeight(1, 1);
}

Ref<Node> BaseWeapon::InstantiateWeapon(const std::string& name) {
    return ResourcesManager::Instance().InstantiateWeapon(name);
}

engine::RoutineId BaseWeapon::StartRoutine(Routine routine) const { return owner->StartRoutine(std::move(routine)); }

}  // namespace nightreap
