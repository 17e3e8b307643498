#pragma once

#include "game/base/base_manager.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {

/// Raised with the item's instance id, and whether it was put on.
using OnEquipGoodsDelegate = Event<int, bool>;

/// Sends the bag's commands and applies their replies to the inventory.
class BagPackManager : public BaseManager, public engine::Single<BagPackManager> {
public:
    void EquipGoods(int id);
    void UnEquipGoods(int id);
    /// Uses up that many of an item. Whether that went out: the same spending out already does not go again.
    bool UpdateGoodsNum(int id, int count);
    void GetBackPackGoods();

    void UpdateGoodsInfo(const std::vector<Shared<GoodsInfo>>& list);
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    void EquipGoodsCallBack(const SCMD15030& reply);
    void back15010Handler(const SCMD15010& /*reply*/) const { OnRefreshGoodsList(); }

    /// The inventory has changed.
    Event<> OnRefreshGoodsList;
    OnEquipGoodsDelegate OnEquipGoodsCallBack;
};

/// The hooks of a paged bag layout. The bag window lays itself out, so they do nothing.
class BagCreate : public engine::Single<BagCreate> {
public:
    void init() {}
    void creatGood(int /*type*/, int /*page*/) {}
    void reBuildGoods(int /*type*/, int /*page*/) {}
    void pageGood(int /*type*/, int /*page*/) {}
    void goodisEnableSwitch(int /*id*/, bool /*state*/) {}
    void changeDisableGoodsArr(int /*id*/, bool /*state*/) {}
    void swapGoods(int /*id1*/, int /*id2*/) {}
    void delBagGood(int /*id*/) {}
    bool checkIsDisable(int /*id*/) const { return false; }

    int curPage = 0;
};

}  // namespace nightreap
