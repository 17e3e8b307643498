#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/drop_records.hpp"

namespace nightreap {

class DropItem;

/// Keeps the drops that lie on the ground and what the player has collected in this fight.
class DropManager : public engine::Single<DropManager> {
public:
    /// Loads the drop tables.
    void InitData();
    Shared<DropVO> GetDropVOById(int id) const;

    /// Both number a new drop and tag it for the player's pickup. An empty object is ignored.
    void AddDropItem(Ref<Node> object, const Shared<ItemVO>& item);
    void AddDropItem(Ref<Node> object, const Shared<DropVO>& drop);
    /// Destroys a drop; with `isget` its item is collected first.
    void RemoveDropItem(int id, bool isget = true);
    /// Clears the ground, collecting nothing.
    void Clean();
    /// The same, and forgets what was collected.
    void Reset();

    /// By running number, in the order in which they fell.
    const OrderedMap<int, Ref<Node>>& dropObjs() const { return _dropObjs; }
    /// Gold, goods and cash, and one entry for each kind of timed bonus.
    std::vector<Shared<ItemVO>> DropList() const { return dropArr; }
    /// What the collected bonuses add to the player's attack and defence right now.
    int moreAct() const;
    int moreDef() const;

    /// The drop table of the running fight.
    int dropId = 0;
    /// Raised for everything that is collected, listed or not.
    Event<const Shared<ItemVO>&> OnDropDelegateEvent;

private:
    DropItem& Register(Node& object);
    void AddDropArr(const ItemVO& source);
    void MergeBonus(const Shared<ItemVO>& item);
    int BonusOf(int type, int base) const;

    OrderedMap<int, Ref<Node>> _dropObjs;
    int index = 0;
    std::vector<Shared<ItemVO>> dropArr;
};

}  // namespace nightreap
