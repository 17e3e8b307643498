#pragma once

#include "game/base/base_manager.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The shop's currencies: gold, honour and cash.
struct ShopType {
    static constexpr int GOLD = 0;
    static constexpr int YONGYU = 1;
    static constexpr int CASH = 2;
};

/// The shop, cash-shop and gift-pack tables, and what the server has on offer. Lookups give an empty result for what
/// is not there.
class ShopManager : public BaseManager, public engine::Single<ShopManager> {
public:
    void InitData();
    void ResetCashShop();
    void ResetLiBao();

    /// The table's first row that sells that item.
    Shared<ShopGoodsVo> GetShopGoodsVoByGoodsId(int goodsId) const;
    Shared<CashShopVO> GetCashShopVO(int id) const { return CashShopVODic.Get(id); }
    Shared<LiBaoVO> GetLiBaoVO(int id) const { return liBaoVODic.Get(id); }

    void getShopGoods();

    /// As the last reply that carried them gave them.
    std::vector<Shared<ShopGoodsVo>> shopGoodsList;
    std::vector<Shared<CashShopVO>> cashShopList;

    TableById<ShopGoodsVo> ShopGoodsVoDic;
    TableById<CashShopVO> CashShopVODic;
    TableById<LiBaoVO> liBaoVODic;
};

}  // namespace nightreap
