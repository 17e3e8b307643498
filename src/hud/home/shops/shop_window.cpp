/*
 * Lists the shop's offers by currency and sends purchases. OnTabClick switches the tab and
 * RefreshTab rebuilds its rows: the tab's name picks a currency, and ShowGoods adds the offers
 * that have a price in it. A purchase sends the offer's id with curTabType, and its reply runs
 * RefreshTab again. Trying an outfit changes the player's shared role data, so OnStart saves what
 * was worn and OnClose puts it back.
 */
#include "hud/home/shops/shop_window.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/main_info_window.hpp"
#include "hud/home/shops/shop_item.hpp"
#include "hud/items/profile/player_info_ui.hpp"
#include "net/commands/shop_commands.hpp"
#include "platform/ads_manager.hpp"

namespace nightreap {

namespace {

constexpr int kShopBanner = 1003;

// Looks upwards from the given node, so the row's own tap and the buttons inside it share one way
// to find their offer.
Shared<ShopGoodsVo> OfferAt(const Ref<Node>& node) { return node->GetInParents<ShopItem>()->shopGoodsVO; }

}  // namespace

REGISTER_COMPONENT(ShopWindow);

void ShopWindow::OnAwake() {
    SetCaptions(Host().At("Anchor/List/tabs"), {{"btn1/labSel", "LABLE_235"},
                                                {"btn1/labNormal", "LABLE_235"},
                                                {"btn2/labNormal", "LABLE_237"},
                                                {"btn2/labSel", "LABLE_238"},
                                                {"btn3/labSel", "LABLE_239"},
                                                {"btn3/labNormal", "LABLE_240"}});
    SetCaption(btnCash->At("Label"), "BUTTON_CHONGZHI");
    ui::OnClick(btnCash, {this, &ShopWindow::OnChongZhi});
    BaseWindow::OnAwake();
    mTitleInfo = {TitleType::Gold, TitleType::Cash, TitleType::Hounor};
}

void ShopWindow::OnStart() {
    InitTab(tabsArr);
    // playerInfo has to exist before OnMainRoleInfoUpdate is subscribed or called, as that method
    // uses it without a check.
    playerInfo = PlayerMsg->Add<PlayerInfoUI>();
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Add(this, &ShopWindow::OnMainRoleInfoUpdate);
    OnReply(NetWorkCMD::BUY_SHOP_GOODS, &ShopWindow::RefreshTab);
    OnMainRoleInfoUpdate();
    // Read before any outfit can be tried on, so that OnClose restores what was really worn.
    roleCloth = RoleManager::Instance().roleBaseInfo()->Cloth();

    // `startIndex` has to be set before the window starts and be a valid position in tabsArr; `at`
    // throws otherwise.
    OnTabClick(tabsArr.at(startIndex));
    BaseWindow::OnStart();
    ShowOnTop();
    Loomkit::AdsManager::Instance().OpenBannerBottomAd(kShopBanner);
}

void ShopWindow::OnClose(Ref<Node> button) {
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
    RoleManager& role = RoleManager::Instance();
    role.OnMainRoleInfoUpdateDelegateEvent.Remove(this, &ShopWindow::OnMainRoleInfoUpdate);
    // roleCloth is empty until OnStart has filled it, and a window closed before that leaves the
    // outfit alone.
    if (roleCloth) role.roleBaseInfo()->SetCloth(*roleCloth);
    BaseWindow::OnClose(button);
}

void ShopWindow::OnMainRoleInfoUpdate() { playerInfo->ReFreshData(RoleManager::Instance().roleBaseInfo()); }

void ShopWindow::OnTabClick(Ref<Node> button) {
    // When SwitchTab refuses, neither the rows nor the scroll position change.
    if (!SwitchTab(button)) return;
    RefreshTab();
    listView->ResetPosition();
}

void ShopWindow::RefreshTab() {
    clearList();
    // Tabs are told apart by node name, so renaming one in the layout would leave its list empty.
    if (curSelTab->name == "btn1") ShowGoldGoods();
    if (curSelTab->name == "btn2") ShowRongYuGoods();
    if (curSelTab->name == "btn3") ShowZuanShiGoods();
    LayOutRows(listContent);
    // A purchase also comes through here, so the list is only kept in bounds and not sent back to
    // the top; OnTabClick does that for a new tab.
    listView->KeepWithinBounds(false);
}

void ShopWindow::clearList() { ClearRows(listContent); }

void ShopWindow::ShowGoldGoods() { ShowGoods(ShopType::GOLD); }

void ShopWindow::ShowRongYuGoods() { ShowGoods(ShopType::YONGYU); }

void ShopWindow::ShowZuanShiGoods() { ShowGoods(ShopType::CASH); }

void ShopWindow::ShowGoods(int type) {
    // Remembered for SubmitHandler, which has to name the currency that the player is buying with.
    curTabType = type;
    for (const Shared<ShopGoodsVo>& offer : ShopManager::Instance().shopGoodsList) {
        // An offer can stand in several tabs: with gold 500, honour 0 and price 20 it is listed
        // for gold and for cash, but not for honour.
        if (ShopItem::PriceOf(*offer, type) > 0) AddShopItem(type, offer);
    }
}

void ShopWindow::AddShopItem(int type, const Shared<ShopGoodsVo>& vo) {
    // ShopItem fills in no name, icon or price without a basic record, so such an offer gets no
    // row at all.
    if (!vo->basic) return;
    Node& row = AddRow(listContent, "ShopItem", {this, &ShopWindow::OnSelItem});
    row.name = engine::ToText(vo->id);
    SetCaptions(row, {{"btnTry/Label", "TRY_WEAR"}, {"btnBuy/Label", "LABLE_221"}});
    ui::At<ShopItem>(row).SetData(type, vo);
    ui::OnClick(row, "btnTry", {this, &ShopWindow::OnTryItem});
    ui::OnClick(row, "btnBuy", PayingTap({this, &ShopWindow::OnBuyItem}));
}

void ShopWindow::OnSelItem(Ref<Node> row) { EquipUtils::ShowGoodsTipsByGoodsId(OfferAt(row)->goods_id); }

void ShopWindow::OnBuyItem(Ref<Node> button) {
    selShopGoodsVO = OfferAt(button);
    SubmitHandler();
}

void ShopWindow::SubmitHandler() {
    SendDataToServer(NetWorkCMD::BUY_SHOP_GOODS, Make<CCMD15019>(curTabType, selShopGoodsVO->id));
}

void ShopWindow::OnTryItem(Ref<Node> button) {
    RoleManager::Instance().roleBaseInfo()->SetCloth(OfferAt(button)->goods_id);
    // The player panel is redrawn by hand to show the outfit just put on. Nothing is sent to the
    // server for a try.
    OnMainRoleInfoUpdate();
}

void ShopWindow::OnChongZhi() { HomeScene::Current()->mainInfoWindow->OnClickAddCash(); }

void ShopWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("tabsArr", tabsArr);
    field("PlayerMsg", PlayerMsg);
    field("btnCash", btnCash);
    field("listView", listView);
    field("listContent", listContent);
}

}  // namespace nightreap
