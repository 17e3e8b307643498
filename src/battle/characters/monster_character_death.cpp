/*
 * Takes a monster from its wounds to its removal. Each wound wakes the AI and hides the parts
 * whose health threshold has been reached. OnDie() passes once and then either raises a successor
 * or counts the kill, leaves loot and plays the death. Both ways end in die(), at once for a
 * successor and otherwise after a timer. The loot lists belong to the scene manager and are used
 * up from the front.
 */
#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/monster_character.hpp"
#include "battle/characters/outfitting.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/physics/collider.hpp"
#include "engine/text/text.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/drops/drop_utils.hpp"
#include "hud/core/fight/kill_bold_panel.hpp"

namespace nightreap {
namespace {

constexpr float kHiddenSeconds = 3;

template <class T>
T TakeFirst(std::vector<T>& list) {
    // The list must not be empty, which the callers check. The value is taken out before erase()
    // destroys its place.
    T first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

void MonsterCharacter::OnBleed(const Shared<HitedVo>& hitedVo) {
    Character::OnBleed(hitedVo, false);
    mEnemyMovementAI->isActive = true;
    BreakParts();
}

void MonsterCharacter::BreakParts() {
    // Health is a share from 0 to 1, and the casts keep the division from being done in whole
    // numbers. With 40 of 100 left it is 0.4, so a part with a threshold of 0.5 goes and one with
    // 0.3 stays.
    const float health = static_cast<float>(most->hp()) / static_cast<float>(most->maxHp());
    // The two lists are read in pairs, and a name without a threshold is ignored.
    for (size_t i = 0; i < std::min(most->BrokeNames.size(), most->BrokeBlood.size()); ++i) {
        if (most->BrokeBlood[i] < health) continue;
        if (const Ref<Node> part = Host().Find(most->BrokeNames[i])) PutAway(*part);
    }
}

void MonsterCharacter::OnDie() {
    // A second call stops here, so that one monster cannot count or drop twice. birth() reads the
    // same flag.
    if (std::exchange(isinDie, true)) return;
    Character::OnDie();
    mEnemyMovementAI->StopMove();
    // A monster with a successor skips the kill count, the loot and the death sound.
    most->Summon != 0 ? Summon() : BeKilled();
    std::erase(BaseAIController::monsterList(), this);
    SceneManager::Instance().MonsterBeginDeath(Id);
}

void MonsterCharacter::Summon() {
    SpawnMonster(most->Summon, most->lv, Host().Position());
    die();
}

void MonsterCharacter::BeKilled() {
    capsule->SetEnabled(false);
    FightCalculate& fight = FightCalculate::Instance();
    // KillMonster() stands first on purpose: the other way round, && would skip the call for
    // TYPE1.
    const bool isBlownApart = fight.KillMonster() && most->Type != MonsterType::TYPE1;
    if (killBold) killBold->ShowKill(fight.maxKill);
    drop();
    PlayDeath(isBlownApart ? most->CritHitId : most->DieHitId);
    // With no death time the body is hidden now and removed after 3 seconds. Otherwise it stays in
    // view for DeathTime seconds.
    if (isBlownApart || most->DeathTime == 0) return DelayDie();
    After(most->DeathTime, &MonsterCharacter::die);
}

void MonsterCharacter::PlayDeath(int hitId) {
    if (hitId != 0 && _skillHit) _skillHit->JustHit(hitId);
    if (most->DieSound != 0) PlaySound(most->DieSound, Host());
}

void MonsterCharacter::DelayDie() {
    PutAway(Host());
    After(kHiddenSeconds, &MonsterCharacter::die);
}

void MonsterCharacter::die() {
    most->Clean();
    OnEndDie();
}

void MonsterCharacter::drop() {
    if (most->Type == MonsterType::TYPE6 || most->Type == MonsterType::TYPE7) {
        // These two types leave by this way only, and take no entry from either loot list.
        return CurrentScene()->WeaponDrop(Host().Position(), most->Type);
    }
    SceneManager& scenes = SceneManager::Instance();
    // The treasure comes on top of the usual roll below, so one monster can leave both.
    if (most->Type == MonsterType::TYPE5 && !scenes.tdropList.empty()) showEffect(*TakeFirst(scenes.tdropList));
    if (most->Type == MonsterType::TYPE1 && mapVO) {
        const auto purse = Make<ItemVO>();
        purse->type = DropType::DROP_TYPE1;
        purse->num = mapVO->gold;
        showEffect(purse);
    }

    // The server has rolled one entry for each kill; 0 is nothing.
    const int itemId = scenes.dropList.empty() ? 0 : TakeFirst(scenes.dropList);
    const DropManager& drops = DropManager::Instance();
    // A 0 has been taken off the list as well, which keeps the entries in step with the kills.
    if (itemId != 0) showEffect(DropUtils::DropItem(drops.GetDropVOById(drops.dropId), itemId));
}

void MonsterCharacter::showEffect(const Shared<ItemVO>& item) { LeaveDrop(item, Host().Position()); }

void MonsterCharacter::showEffect(const TDropVO& treasure) {
    const Shared<DropVO> table = DropManager::Instance().GetDropVOById(treasure.drop_id);
    if (!table) return;
    const Shared<DropVO> box = table->Clone();
    // The key belongs to this one drop, so it is written on the clone and not on the table.
    box->serverKey = treasure.code;
    const std::vector<std::string> rolled = engine::Split(treasure.itemStr, '|');
    for (const Shared<ItemVO>& item : table->items) {
        // A roll of "3|7" picks the items with ids 3 and 7, in the order of the table.
        for (const std::string& id : rolled) {
            if (engine::TryParseInt(id) == item->id) box->items.push_back(item);
        }
    }
    const Ref<Node> model = ResourcesManager::Instance().InstantiateDrop(table->modelId, Host().Position());
    DropManager::Instance().AddDropItem(model, box);
}

}  // namespace nightreap
