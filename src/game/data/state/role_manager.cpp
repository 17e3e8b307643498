#include "game/data/state/role_manager.hpp"

#include <utility>

#include "engine/text/numbers.hpp"

namespace nightreap {

using engine::WrapAdd;

void RoleManager::setRoleBaseInfo(const Shared<PlayerBaseVo>& player) {
    if (!player) return;
    // The fighter, its bar and the fight's rules share the record, with what the fight has done to it: its hurts,
    // the packs that healed it and a trial gun's values, none of which a reply's record holds.
    if (isInFight_) {
        waiting_ = player;
        return;
    }
    PutInPlace(player);
}

void RoleManager::ChangePlayer(const std::function<void(PlayerBaseVo&)>& change) {
    change(*roleBaseInfo_);
    if (waiting_) change(*waiting_);
}

void RoleManager::SetPlayerId(int id) {
    ChangePlayer([id](PlayerBaseVo& player) { player.id = id; });
}

Shared<PlayerBaseVo> RoleManager::TakeForFight() {
    EndFight();
    isInFight_ = true;
    return roleBaseInfo_;
}

void RoleManager::EndFight() {
    isInFight_ = false;
    if (const Shared<PlayerBaseVo> player = std::exchange(waiting_, nullptr)) PutInPlace(player);
}

void RoleManager::PutInPlace(const Shared<PlayerBaseVo>& player) {
    roleBaseInfo_ = player;
    player->LType = LiveThingType::Player;
    player->defCloth = defCloth;
    OnMainRoleInfoUpdateDelegateEvent();
}

int RoleManager::attack() const { return WrapAdd(AttributeVo()->attack, roleBaseInfo_->attack()); }

void RoleManager::ResetPlayerData() { roleBaseInfo_->SetHp(roleBaseInfo_->maxHp()); }

Shared<PlayerBaseVo> RoleManager::CloneMainProperties() const {
    const PlayerBaseVo& player = *roleBaseInfo_;
    const PlayerAttributeVo& bonus = *player.attributeVo;
    auto clone = Make<PlayerBaseVo>();
    clone->SetHp(WrapAdd(player.maxHp(), bonus.hp));
    clone->SetAttack(attack());
    clone->SetDef(WrapAdd(player.def(), bonus.def));
    clone->hit = WrapAdd(player.hit, bonus.hit);
    clone->dodge = WrapAdd(player.dodge, bonus.dodge);
    clone->SetCrit(WrapAdd(player.crit(), bonus.crit));
    clone->SetBulletNum(WrapAdd(player.bullet_num(), bonus.bullet_num));
    clone->SetCritHurt(player.crit_hurt() + bonus.crit_hurt);
    clone->SetWeaponSpeed(player.weapon_speed() + bonus.weapon_speed());
    return clone;
}

}  // namespace nightreap
