/*
 * Fills a window with a card for each entry of ShopManager's cashShopList. OnStart calls ShowList,
 * which adds a row per offer through AddItem; AddItem binds the row's tap to OnPickOffer and hands
 * the offer to the card's setData. The bottom banner opened at the end of OnStart stays up until
 * OnClose takes it down.
 */
#include "hud/home/shops/cash_shop_window.hpp"

#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "platform/ads_manager.hpp"

namespace nightreap {

namespace {

constexpr int kRechargeBanner = 1002;
constexpr int kGoldOffer = 1;

}  // namespace

REGISTER_COMPONENT(CashShopItem);

void CashShopItem::setData(Shared<CashShopVO> vo) {
    cashShopVO = std::move(vo);
    const CashShopVO& offer = *cashShopVO;
    SetCaption(labRecommand, "CASHSHOP_REC");
    // The label's parent is switched, not the label, so whatever else sits under that node shows
    // and hides with it.
    ui::Show(labRecommand->Host().Parent(), offer.recommond == 1);
    icon->SetTexture(ResourcesManager::Instance().LoadCashShopIcon(offer.icon));
    // Type 1 picks the gold text and other types the cash text; the amount fills the "#" in
    // either. Type 1 with cash 500 gives CASHSHOP_GOLD with 500 in it.
    labCash->SetText(TextOf(offer.type == kGoldOffer ? "CASHSHOP_GOLD" : "CASHSHOP_CASH", {{"#", offer.cash}}));
    labPrice->SetText(TextOf("CASHSHOP_PRICE", {{"#", engine::ToText(offer.price)}}));
    labDec->SetText(offer.dec);
}

void CashShopItem::Describe(engine::Fields& field) {
    field("labRecommand", labRecommand);
    field("icon", icon);
    field("labCash", labCash);
    field("labPrice", labPrice);
    field("labDec", labDec);
}

REGISTER_COMPONENT(CashShopWindow);

void CashShopWindow::OnAwake() {
    disableMainButton = true;
    SetCaption(labNotice, "SHOUCHONG_FANBEI");
    BaseWindow::OnAwake();
}

void CashShopWindow::OnStart() {
    BaseWindow::OnStart();
    ShowList();
    ShowOnTop();
    ResetTips();
    Loomkit::AdsManager::Instance().OpenBannerBottomAd(kRechargeBanner);
}

void CashShopWindow::OnClose(Ref<Node> button) {
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
    BaseWindow::OnClose(button);
}

void CashShopWindow::ShowList() {
    // Rows are only added here and none are cleared, so a second call would list each offer twice.
    // Layout waits until the last row is in.
    for (const Shared<CashShopVO>& offer : ShopManager::Instance().cashShopList) AddItem(offer);
    LayOutRows(listContent);
    listView->ResetPosition();
}

void CashShopWindow::AddItem(const Shared<CashShopVO>& vo) {
    ui::At<CashShopItem>(AddRow(listContent, "CashShopItem", {this, &CashShopWindow::OnPickOffer})).setData(vo);
}

void CashShopWindow::OnPickOffer(Ref<Node> /*offer*/) {
    // No store takes payments in this game, on any platform, so a tap can only say so.
    AlertMessageBox(TextOf("CASHSHOP_NO_STORE"));
}

void CashShopWindow::ResetTips() { labTips->SetText(""); }

void CashShopWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listView", listView);
    field("listContent", listContent);
    field("labNotice", labNotice);
    field("labTips", labTips);
}

}  // namespace nightreap
