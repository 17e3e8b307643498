/*
 * Fills three shop tables from local data and asks the server for its current offer; the cash-shop
 * and gift-pack tables can also be reloaded on their own.
 */
#include "game/data/state/shop_manager.hpp"

#include "game/data/local_data_manager.hpp"
#include "net/commands/shop_commands.hpp"

namespace nightreap {

void ShopManager::InitData() {
    LocalDataManager::Instance().LoadTable("shop", ShopGoodsVoDic);
    ResetCashShop();
    ResetLiBao();
}

void ShopManager::ResetCashShop() { LocalDataManager::Instance().LoadTable("cashshop", CashShopVODic); }

void ShopManager::ResetLiBao() { LocalDataManager::Instance().LoadTable("libao", liBaoVODic); }

Shared<ShopGoodsVo> ShopManager::GetShopGoodsVoByGoodsId(int goodsId) const {
    // The table is keyed by row id, not by item, so this walks the rows in order.
    for (const auto& [id, row] : ShopGoodsVoDic) {
        if (row->goods_id == goodsId) return row;
    }
    return {};
}

void ShopManager::getShopGoods() { SendDataToServer(NetWorkCMD::GET_SHOP_GOODS_LIST, Make<CCMD15018>()); }

}  // namespace nightreap
