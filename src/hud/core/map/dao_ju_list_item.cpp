/*
 * Binds one held item to a row and sells one more of it through the shop. SetData stores the item
 * first, because the price lookup, the details and the purchase all read it from there. A purchase
 * only sends a request; the new count appears when ResetData is called, which reads the backpack
 * and fills the row again.
 */
#include "hud/core/map/dao_ju_list_item.hpp"

#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/shop_commands.hpp"

namespace nightreap {

namespace {

constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 0.5f;
constexpr Color kSomeHeld{1, 1, 1};
constexpr Color kNoneHeld{1, 0, 0};

}  // namespace

REGISTER_COMPONENT(DaoJuListItem);

void DaoJuListItem::OnAwake() {
    ui::OnClick(icon, {this, &DaoJuListItem::ShowDaoJuDetail});
    ui::OnClick(btnBuy, PayingTap({this, &DaoJuListItem::BuyDaoJu}));
}

void DaoJuListItem::SetData(Shared<EquipVO> prop, Handler<> callBack) {
    _callBack = std::move(callBack);
    SetData(std::move(prop), true);
}

void DaoJuListItem::SetData(Shared<EquipVO> prop, bool isFirst) {
    equipVO = std::move(prop);
    const int count = equipVO->num;
    labName->SetText(equipVO->name);
    labNum->SetText(count);
    icon->SetTexture(equipVO->goodsIcon());
    ShowPrice();

    // The new count is stored even on a first fill, so the next call compares with the right
    // number. Going from 3 to 4 later doubles the label and shrinks it back to normal in half a
    // second; 4 to 4 does nothing.
    if (std::exchange(prev_num, count) != count && !isFirst) {
        labNum->Host().SetLocalScale(Vec3(kPulseScale));
        ui::ScaleTo(labNum, 1, kPulseSeconds);
    }
    // A row without this node keeps its label colour whatever the count.
    if (!notice) return;
    ui::Show(notice, count <= 0);
    labNum->color = count > 0 ? kSomeHeld : kNoneHeld;
}

// An item that the shop does not sell hides the currency icon and leaves shopGoodsVo empty, which
// also turns BuyDaoJu into a no-op.
void DaoJuListItem::ShowPrice() {
    shopGoodsVo = ShopManager::Instance().GetShopGoodsVoByGoodsId(equipVO->basicId);
    ui::Show(spIcon, bool(shopGoodsVo));
    if (!shopGoodsVo) return;
    if (shopGoodsVo->gold > 0) {
        labPrice->SetText(shopGoodsVo->gold);
    } else if (shopGoodsVo->price > 0) {
        labPrice->SetText(shopGoodsVo->price);
        spIcon->SetSprite("cash");
    }
}

void DaoJuListItem::ResetData() {
    if (const Shared<GoodsInfo> stack = GoodsListManage::Instance().getOneTypeGoods(equipVO->basicId)) {
        equipVO = EquipManager::Instance().GetEquipByGoodsInfo(stack);
    } else {
        // No stack is left in the backpack, so the old record is kept for its name and icon and
        // only its count drops to 0.
        equipVO->num = 0;
    }
    SetData(equipVO, false);
}

void DaoJuListItem::ShowDaoJuDetail() { EquipUtils::ShowGoodsTipsByGoodsId(equipVO->basicId); }

void DaoJuListItem::BuyDaoJu() {
    if (!shopGoodsVo) return;
    const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    // Gold goes first, as in ShowPrice, so the currency charged is the one shown. A player with 40
    // gold facing a price of 50 is short, whatever cash is held.
    const bool inGold = shopGoodsVo->gold > 0;
    const bool isShort = inGold ? player->gold < shopGoodsVo->gold : player->cash < shopGoodsVo->price;
    BaseWindow::SendDataToServer(NetWorkCMD::BUY_SHOP_GOODS,
                                 Make<CCMD15019>(inGold ? ShopType::GOLD : ShopType::CASH, shopGoodsVo->id));
    // The request goes out either way; being short only decides whether the callback runs.
    if (isShort) _callBack();
}

void DaoJuListItem::Describe(engine::Fields& field) {
    field("labName", labName);
    field("labNum", labNum);
    field("labPrice", labPrice);
    field("icon", icon);
    field("spIcon", spIcon);
    field("btnBuy", btnBuy);
    field("notice", notice);
}

}  // namespace nightreap
