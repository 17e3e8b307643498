/*
 * Takes a breakable prop from its first hit to its removal. A hit sets the remaining health and
 * plays a reaction; the one that leaves none starts the end act, drops loot and has the prop
 * destroyed after a delay. OnBleed needs what OnStarted and SetDataVo set up, and ignores hits
 * until then.
 */
#include "battle/characters/props_character.hpp"

#include "battle/characters/outfitting.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/skills/base_act.hpp"
#include "battle/skills/props_hit.hpp"
#include "engine/physics/collider.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/data/drops/drop_utils.hpp"

namespace nightreap {
namespace {

constexpr float kRemainsSeconds = 2;

}  // namespace

void PropsCharacter::OnCreated() { CreateFire(); }

void PropsCharacter::OnStarted() {
    _skillHit = Host().Add<PropsHit>();
    _skillAct = Host().Add<BaseAct>();
}

void PropsCharacter::SetDataVo(Shared<LiveThingVo> dataVo) {
    _dataVo = std::move(dataVo);
    const Shared<MonsterVo> prop = _dataVo.As<MonsterVo>();
    if (!prop) return;
    prop->character = this;
    sHitID = prop->DieHitId;
    // A DieHitId of 100 gives 100 for sHitID and 101 for bHitID.
    bHitID = prop->DieHitId + 1;
    dHitID = prop->CritHitId;
}

void PropsCharacter::OnBleed(const Shared<HitedVo>& hitedVo, bool /*isPlayer*/) {
    if (!hitedVo || !_dataVo || !_skillHit || isDead) return;
    // The hit carries the health that is left, not the damage. With a maximum of 100, 50 left
    // plays sHitID and 49 plays bHitID.
    const int hp = hitedVo->hitedhp;
    _dataVo->SetHp(hp);
    if (hp > 0) return _skillHit->JustHit(hp < _dataVo->maxHp() / 2 ? bHitID : sHitID);

    isDead = true;
    _skillHit->Stop();
    _skillAct->UseSkill(dHitID);
    OnDie();
}

void PropsCharacter::OnDie() {
    if (const Ref<engine::Collider> collider = Get<engine::Collider>()) collider->SetEnabled(false);
    const DropManager& drops = DropManager::Instance();
    LeaveDrop(DropUtils::DropItem(drops.GetDropVOById(drops.dropId)), Host().Position());
    PutAway(Host());
    After(kRemainsSeconds, &PropsCharacter::Destroy);
}

void PropsCharacter::Destroy() {
    _skillHit = nullptr;
    _dataVo = nullptr;
    OnDestroyed();
}

}  // namespace nightreap
