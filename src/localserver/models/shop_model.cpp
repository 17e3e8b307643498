/*
 * Sells shop offers and builds the lists of what is for sale. A purchase passes its checks first,
 * then pays, then hands over the goods, and last counts towards the offer's limit. The counts live
 * in the shop_limit table, which both the purchase check and the list of offers read, so an offer
 * that is used up disappears from the list and can no longer be bought. Goods with AP_GOODS_ID are
 * not given here but requested through NetManager.
 */
#include "localserver/models/shop_model.hpp"

#include "game/base/records/shop_records.hpp"
#include "game/data/state/shop_manager.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

// A row exists only once a limited offer has been bought, so nothing found means a count of zero.
std::optional<Row> PurchasesOf(const ShopGoodsVo& offer) { return M("shop_limit").where({{"id", offer.id}}).find(); }

}  // namespace

std::string ShopModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::BUY_SHOP_GOODS) BuyShopGoods(As<CCMD15019>(data));
    return ReplyText();
}

void ShopModel::BuyShopGoods(const CCMD15019& request) {
    const auto offer = ShopManager::Instance().ShopGoodsVoDic.Get(request.id);
    if (!offer || !CheckBuyLimt(*offer)) return;
    const bool isRemote = offer->goods_id == AP_GOODS_ID;
    // Looked up before paying, so that an offer of unknown goods costs nothing.
    const bool isMaterial = !isRemote && IsMaterial(offer->goods_id);
    // A material below kFirstItemId is the one case that needs no free cell. A remote offer was
    // never looked up as a material, so it needs one too.
    const bool needsCell = offer->goods_id >= kFirstItemId || !isMaterial;
    if (needsCell && !CheckPlayerBackPack(1)) return Refuse("BACKPACK_IS_FULL");
    // Checked before paying, because without a server address the request could not be sent and
    // the price would be gone.
    if (isRemote && NetManager::Instance().HTTP_CMD_URL.empty()) return Refuse("NET_NO_SERVER");
    // Pay has already put its refusal into the reply, so there is nothing to add on failure.
    if (!PayFor(*offer, request.type)) return;

    // Adds the whole maximum to what is left instead of filling up to it: 30 of 100 becomes 130.
    if (offer->goods_id == ENERGY_GOODS_ID) Gain("energy", PLAYER_INFO.Int("max_energy"));
    if (isRemote) {
        NetManager::Instance().PushSendNetData(NetWorkCMD::BUY_SHOP_GOODS, Make<CCMD15019>(request.type, request.id));
    } else {
        Reply("goods", GiveGoods(offer->goods_id, offer->star, 1));
        Inform("BUY_GOODS_SUCCESS");
    }
    ReportTasks({"goods", request.type == ShopType::YONGYU ? "rongyuduihuan" : "shangchenggoumai"});
    SendPlayerInfo();
    SavePlayer();
    // Offers without a limit get no row in shop_limit, and their purchase sends no new offer list.
    if (offer->limit_num > 0) CountPurchase(*offer);
}

bool ShopModel::PayFor(const ShopGoodsVo& offer, int shopType) {
    switch (shopType) {
        case ShopType::GOLD: return Pay("gold", offer.gold);
        case ShopType::YONGYU: return Pay("honour", offer.honour);
        case ShopType::CASH: return Pay("cash", offer.price);
        default: return true;
    }
}

void ShopModel::CountPurchase(const ShopGoodsVo& offer) {
    MData& limits = M("shop_limit");
    if (const auto purchases = PurchasesOf(offer)) {
        purchases->Add("num", 1);
    } else {
        limits.AddData({{"id", offer.id}, {"num", 1}});
    }
    limits.Save();
    // Sent after counting, so the purchase that reaches the limit also takes the offer off the
    // client's list. With a limit of 3, the third purchase sets num to 3, and 3 < 3 fails in
    // CheckBuyLimt.
    Reply("shop", ShopGoods());
}

bool ShopModel::CheckBuyLimt(const ShopGoodsVo& offer) {
    // A limit of zero or less means unlimited.
    if (offer.limit_num <= 0) return true;
    const auto purchases = PurchasesOf(offer);
    return !purchases || purchases->Int("num") < offer.limit_num;
}

MData ShopModel::ShopGoods() {
    MData list;
    for (const auto& [id, offer] : ShopManager::Instance().ShopGoodsVoDic) {
        if (!CheckBuyLimt(*offer)) continue;
        list.AddData({{"id", offer->id},
                      {"goods_id", offer->goods_id},
                      {"star", offer->star},
                      {"price", offer->price},
                      {"honour", offer->honour},
                      {"gold", offer->gold},
                      {"payid", offer->payid},
                      {"xs_price", offer->xs_price},
                      {"xs_start_time", 0},
                      {"xs_end_time", 0},
                      {"limit_num", offer->limit_num},
                      {"limit_day", offer->limit_day}});
    }
    return list;
}

MData ShopModel::CashShopGoods() {
    MData list;
    for (const auto& [id, offer] : ShopManager::Instance().CashShopVODic) {
        list.AddData({{"id", offer->id},
                      {"type", offer->type},
                      {"cash", offer->cash},
                      {"first_present", offer->first_present},
                      {"present", offer->present},
                      {"limitbuy", offer->limitbuy},
                      {"recommond", offer->recommond},
                      {"icon", offer->icon},
                      {"dec", offer->dec},
                      {"price", offer->price},
                      {"identifier", offer->identifier}});
    }
    return list;
}

}  // namespace nightreap::localserver
