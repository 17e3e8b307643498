/*
 * Runs the draw window outside the reveal: choosing what to pay with, sending the draw, and
 * pausing or ending a reveal when the window is covered or closed. The player goes from selContent
 * to betContent by way of OnSelBetType, and OnDoBet sends the request. The reply starts the reveal
 * in OnBetResult, which ends in ShowBet back on betContent. The pause rests on isCovered_,
 * nextStep_ and nextSeconds_, which the reveal's Then also uses.
 */
#include "hud/home/shops/bet_window.hpp"

#include "battle/home/home_scene.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/shop_commands.hpp"
#include "platform/ads_manager.hpp"

namespace nightreap {

namespace {

constexpr int kDrawBanner = 1001;
constexpr float kDarkness = 0.8f;
constexpr float kDarkenSeconds = 0.1f;

// What changes with the kind of payment: the price icons' sprite and size, and the goods id of the
// ticket. Kinds 0 and 2 share ticket 10006, while kind 1 takes 10007.
struct Kind {
    const char* costSprite;
    Vec2 costSize;
    int ticket;
};

/// By `BetType`.
constexpr Kind kKinds[] = {{"gold", {50, 50}, 10006}, {"cash", {57, 44}, 10007}, {"love", {45, 45}, 10006}};

}  // namespace

REGISTER_COMPONENT(BetWindow);

void BetWindow::OnAwake() {
    SetCaptions(Host().At("SelTypeAnchor/offset"), {{"SelContent/btnGold/Background/Label_1", "LABLE_18"},
                                                    {"SelContent/btnGold/Background/Label_2", "LABLE_19"},
                                                    {"SelContent/btnCash/Background/Label_1", "LABLE_20"},
                                                    {"SelContent/btnCash/Background/Label_2", "LABLE_21"},
                                                    {"SelContent/btnLove/Background/Label_1", "LABLE_22"},
                                                    {"SelContent/btnLove/Background/Label_2", "LABLE_23"},
                                                    {"BetContent/betMaterialBtn/Label", "LABLE_24"},
                                                    {"BetContent/betOneBtn/Label", "LABLE_24"},
                                                    {"BetContent/betTenBtn/Label", "LABLE_25"}});
    homeScene = HomeScene::Current();
    ui::Show(selContent);
    for (const Ref<Node>& panel : {betContent, gunInfo, btnSkip}) ui::Show(panel, false);
    for (const Ref<Node>& kind : {btnGold, btnCash, btnLove}) ui::OnClick(kind, {this, &BetWindow::OnSelBetType});
    // The three draw buttons share one handler, which tells them apart by the button it is given.
    for (const Ref<Node>& draw : {betOneBtn, betTenBtn, betMaterailBtn})
        ui::OnClick(draw, PayingTap({this, &BetWindow::OnDoBet}));
    ui::OnClick(materailIcon->Host().Parent(), {this, &BetWindow::OnShowMaterailInfo});
    ui::OnClick(btnSkip, {this, &BetWindow::OnSkip});
    OnReply(NetWorkCMD::BET_GOODS, &BetWindow::OnBetResult);
    OnReply(NetWorkCMD::GET_LIBAO, &BetWindow::OnGiftPack);
    BaseWindow::OnAwake();
    mTitleInfo = {TitleType::Gold, TitleType::Cash, TitleType::Love};
}

void BetWindow::OnStart() {
    const BetGoodsConfig& draws = BetGoodsConfig::Instance();
    labGold->SetText(draws.GetBetGoodsConfig(BetType::GOLD)->cost1);
    labCash->SetText(draws.GetBetGoodsConfig(BetType::CASH)->cost1);
    labLove->SetText(draws.GetBetGoodsConfig(BetType::LOVE)->cost1);
    BaseWindow::OnStart();
    Loomkit::AdsManager::Instance().OpenBannerBottomAd(kDrawBanner);
}

void BetWindow::OnShowAnimationEnd() {
    // OnClose takes this darkness away again.
    engine::tween::FadeScreenTo(kDarkness, {.time = kDarkenSeconds});
    BaseWindow::OnShowAnimationEnd();
}

void BetWindow::OnBack() {
    // The exchange lets only the first call of a covered spell act, so a repeated OnBack can't
    // mistake the step it has just cancelled for one that has already run.
    if (!std::exchange(isCovered_, true)) {
        // A step still waiting is cancelled but stays in nextStep_ for OnFront to start again. One
        // that is no longer pending has had its turn, so it is forgotten; otherwise OnFront would
        // play it twice.
        if (nextStep_ && IsPending(nextStep_)) {
            Cancel(nextStep_);
        } else {
            nextStep_ = nullptr;
        }
        // The star row is not under the window, so it is not hidden with it.
        if (newStarCotent) ui::Show(newStarCotent, false);
    }
    BaseWindow::OnBack();
}

void BetWindow::OnFront() {
    BaseWindow::OnFront();
    if (bgmask) ui::SetSprite(bgmask, "card");
    // Coming to the front without having been covered ends here, so a running reveal does not get
    // its step scheduled a second time.
    if (!std::exchange(isCovered_, false)) return;
    if (newStarCotent) ui::Show(newStarCotent);
    // The wait starts over in full: a step due after 1.8 seconds and covered after 1.5 waits
    // another 1.8.
    if (nextStep_) After(nextSeconds_, nextStep_);
}

void BetWindow::OnClose(Ref<Node> button) {
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
    // Stops the waiting step and removes the star row, which is not under this window and so would
    // not go with it.
    ClearEffects();
    engine::tween::FadeScreenTo(0, {.time = 0});
    BaseWindow::OnClose(button);
}

// Also called by OnGiftPack with the stored curButton, so it has to give the same result when
// repeated for the same kind.
void BetWindow::OnSelBetType(Ref<Node> button) {
    curButton = button;
    if (button == btnGold) betType = BetType::GOLD;
    if (button == btnCash) betType = BetType::CASH;
    if (button == btnLove) betType = BetType::LOVE;

    // betType is used as the index, so the rows of kKinds must keep the order of BetType's values.
    const Kind& kind = kKinds[betType];
    for (const Ref<ui::Sprite>& icon : {costIcon1, costIcon2}) {
        icon->SetSprite(kind.costSprite);
        icon->SetSize(kind.costSize);
    }
    ui::Show(typeIcon1, betType == BetType::GOLD);
    ui::Show(typeIcon2, betType == BetType::CASH);
    ui::Show(typeIcon3, betType == BetType::LOVE);
    // Must be set before ShowTickets, which reads it for both the count and the icon.
    material_id = kind.ticket;
    ShowTickets();
    if (const Shared<BetGoodsConfigVo> draw = BetGoodsConfig::Instance().GetBetGoodsConfig(betType)) {
        labGold1->SetText(draw->cost1);
        labGold2->SetText(draw->cost2);
    }

    ui::Show(gunInfo, false);
    ui::Show(selContent, false);
    ui::Show(betContent);
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
}

void BetWindow::ShowTickets() {
    ShowHeldOfNeeded(labGold3, HeldCount(material_id), 1);
    const Shared<GoodsBasic> ticket = GoodsListManage::Instance().getBasicGood(material_id);
    materailIcon->SetTexture(ResourcesManager::Instance().LoadGoodsIcon(ticket->icon));
}

// Choosing the current kind again refreshes the ticket count after a gift. An active betContent
// means that a kind was chosen before, so curButton is set.
void BetWindow::OnGiftPack() {
    // Not in the middle of a reveal, which would lose its way back to the title bar.
    if (betContent->IsActiveSelf()) OnSelBetType(curButton);
}

void BetWindow::OnShowMaterailInfo() { EquipUtils::ShowGoodsTipsByGoodsId(material_id); }

void BetWindow::OnDoBet(Ref<Node> button) {
    // These are codes, not amounts: kTenDraws is 2. The value is kept because the reply, OnSkip
    // and OnShowNextGoods all choose between the single and the tenfold reveal by it.
    betNum = button == betTenBtn ? kTenDraws : kOneDraw;
    // The last argument is 1 just for the ticket button, which like betOneBtn draws once.
    SendDataToServer(NetWorkCMD::BET_GOODS, Make<CCMD15300>(betType, betNum, button == betMaterailBtn ? 1 : 0));
}

// Undoes what the reveal showed and brings back the title bar that OnBetResult hid. The exchange
// empties goList as its cells are destroyed, so the next reveal starts with no stale cells.
void BetWindow::ShowBet() {
    for (const Ref<Node>& cell : std::exchange(goList, {})) ui::Destroy(cell);
    for (const Ref<Node>& panel : {goodsContentbg, goodsContent, gunInfo}) ui::Show(panel, false);
    ui::Show(betContent);
    curGoodsIndex = 0;
    if (homeScene) homeScene->ShowMainInfoWindow(true, this);
}

void BetWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("selContent", selContent);
    field("btnGold", btnGold);
    field("btnCash", btnCash);
    field("btnLove", btnLove);
    field("labGold", labGold);
    field("labCash", labCash);
    field("labLove", labLove);
    field("betContent", betContent);
    field("betOneBtn", betOneBtn);
    field("betTenBtn", betTenBtn);
    field("betMaterailBtn", betMaterailBtn);
    field("costIcon1", costIcon1);
    field("costIcon2", costIcon2);
    field("labGold1", labGold1);
    field("labGold2", labGold2);
    field("labGold3", labGold3);
    field("materailIcon", materailIcon);
    field("typeIcon1", typeIcon1);
    field("typeIcon2", typeIcon2);
    field("typeIcon3", typeIcon3);
    field("btnSkip", btnSkip);
    field("gunInfo", gunInfo);
    field("labTitle", labTitle);
    field("gunProArr", gunProArr);
    field("goodsContent", goodsContent);
    field("goodsContentbg", goodsContentbg);
}

}  // namespace nightreap
