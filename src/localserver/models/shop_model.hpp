#pragma once

#include "localserver/base_modle.hpp"
#include "net/commands/shop_commands.hpp"

namespace nightreap::localserver {

/// Purchases in the shop, and the lists of offers.
class ShopModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    /// The offers that are not used up.
    static MData ShopGoods();
    static MData CashShopGoods();
    /// Whether the offer can still be bought.
    static bool CheckBuyLimt(const ShopGoodsVo& offer);

private:
    void BuyShopGoods(const CCMD15019& request);
    bool PayFor(const ShopGoodsVo& offer, int shopType);
    void CountPurchase(const ShopGoodsVo& offer);
};

}  // namespace nightreap::localserver
