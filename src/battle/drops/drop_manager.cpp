/*
 * Numbers the drops on the ground and turns a collected one into its reward. A touch reaches
 * RemoveDropItem, which passes a copy of the item to AddDropArr; that lists it, merges it as a
 * timed bonus or heals the player, and then raises the event. Running bonuses are not counted
 * down: moreAct and moreDef compare the clock with the stored times whenever they are asked.
 */
#include "battle/drops/drop_manager.hpp"

#include <algorithm>

#include "battle/drops/drop_item.hpp"
#include "battle/maths/percent.hpp"
#include "engine/core/time.hpp"
#include "game/base/constants.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

PlayerBaseVo& Player() { return *RoleManager::Instance().roleBaseInfo(); }

}  // namespace

void DropManager::InitData() {
    DropTable::Instance().InitData();
    // Forgets the nodes without destroying them, unlike Clean.
    _dropObjs.Clear();
}

Shared<DropVO> DropManager::GetDropVOById(int id) const { return DropTable::Instance().GetDropVOById(id); }

DropItem& DropManager::Register(Node& object) {
    // The node must already carry a DropItem, since the result is used unchecked.
    DropItem& drop = *object.Get<DropItem>();
    // The first drop gets 1, so 0 marks one that was never registered.
    drop.id = ++index;
    object.tag = Tags::DEATH;
    _dropObjs.Set(index, object);
    return drop;
}

void DropManager::AddDropItem(Ref<Node> object, const Shared<ItemVO>& item) {
    if (object) Register(*object).itemVo = item;
}

void DropManager::AddDropItem(Ref<Node> object, const Shared<DropVO>& drop) {
    if (object) Register(*object).dropVo = drop;
}

void DropManager::RemoveDropItem(int id, bool isget) {
    const Ref<Node> object = _dropObjs.Get(id);
    // The number is given up even if the node is already gone, and a second call with it has
    // nothing left to collect.
    _dropObjs.Remove(id);
    if (!object) return;
    object->Destroy();
    const Shared<ItemVO> item = object->Get<DropItem>()->itemVo;
    if (isget && item) AddDropArr(*item);
}

void DropManager::Clean() {
    for (const int id : _dropObjs.Keys()) RemoveDropItem(id, false);
    index = 0;
}

void DropManager::Reset() {
    Clean();
    dropArr.clear();
}

void DropManager::AddDropArr(const ItemVO& source) {
    // The source is a row of the drop table, which must stay as it is.
    const auto item = Make<ItemVO>(source);
    // Starts the clock for a timed bonus; BonusOf counts from here.
    item->gettime = engine::Time::Now();
    switch (item->type) {
        case DropType::DROP_TYPE1:
        case DropType::DROP_TYPE6:
        case DropType::DROP_TYPE7: dropArr.push_back(item); break;
        case DropType::DROP_TYPE2:
        case DropType::DROP_TYPE4: MergeBonus(item); break;
        // Takes effect at once and is not listed.
        case DropType::DROP_TYPE3: Player().AddHp(PercentOf(item->num, Player().maxHp())); break;
        default: break;
    }
    OnDropDelegateEvent(item);
}

void DropManager::MergeBonus(const Shared<ItemVO>& item) {
    item->totalNum = item->num;
    const auto found = std::ranges::find_if(dropArr, [&](const Shared<ItemVO>& entry) {
        return entry->type == item->type && entry->goods_id == item->goods_id;
    });
    if (found == dropArr.end()) return dropArr.push_back(item);
    ItemVO& entry = **found;
    // The same bonus is renewed, not added up: one of 10 for 20 seconds, taken at 100 and again at
    // 110, stays 10 and runs until 130.
    entry.num = entry.totalNum = item->num;
    entry.time = item->time;
    entry.gettime = item->gettime;
}

int DropManager::moreAct() const { return BonusOf(DropType::DROP_TYPE2, Player().attack()); }

int DropManager::moreDef() const { return BonusOf(DropType::DROP_TYPE4, Player().def()); }

int DropManager::BonusOf(int type, int base) const {
    const float now = engine::Time::Now();
    for (const Shared<ItemVO>& item : dropArr) {
        // Expired entries stay in the list and are passed over here. The first one still running
        // decides alone.
        if (item->type == type && now <= item->gettime + static_cast<float>(item->time))
            return PercentOf(item->num, base);
    }
    return 0;
}

}  // namespace nightreap
