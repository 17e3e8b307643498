/*
 * Runs a wheel whose winner is known before it moves. ResetUI fetches the prizes and works out how
 * far to turn, OnClickHandler stores the winning prize with the local server and takes the price,
 * EachFrame turns the panel, and SubmitHandler sends the claim under the stored code. The reply
 * opens the goods window, which is handed ResetUI as its callback for the next round. isPause is
 * true while the wheel is at rest, and both the tap and the frame step depend on it.
 */
#include "hud/home/shops/d_rotary_window.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/drops/drop_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/local_data_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/award_commands.hpp"
#include "platform/ads_manager.hpp"

namespace nightreap {

namespace {

constexpr int kWheelBanner = 1004;

constexpr float kSectorDegrees = 45;
constexpr float kFullTurnsDegrees = 720;
constexpr float kSlowDegrees = 180;
constexpr int kFramesASlowStep = 3;

}  // namespace

REGISTER_COMPONENT(DRotaryWindow);

void DRotaryWindow::OnStart() {
    OnReply(NetWorkCMD::GET_BOX_AWARD, &DRotaryWindow::OnClaimed);
    ui::OnClick(btnPay, PayingTap({this, &DRotaryWindow::OnClickHandler}));
    BaseWindow::OnStart();
    if (qinahuacg_cg) SetEeffctRenderQueue(*qinahuacg_cg->Parent());
    ResetUI();
    // A saved first bet of 0 makes the coming spin free; OnClickHandler saves 1 once a spin has
    // started.
    isFisrt = LocalDataManager::Instance().GetFirstBet() == 0;
    ShowPrice();
    ShowBanner();
}

void DRotaryWindow::OnClose(Ref<Node> button) {
    // The exchange asks whether the wheel was turning and halts it in one go, so the claim is sent
    // from here and EachFrame cannot send it again.
    if (!std::exchange(isPause, true)) SubmitHandler();
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
    BaseWindow::OnClose(button);
}

void DRotaryWindow::ResetUI() {
    isstop = false;
    // The distance in `round` is counted from this angle, so the panel has to return to it before
    // each spin.
    mRoolPanel->SetLocalEuler(initRool);
    dropItem = DropUtils::GetRotaryVO(dropId, total);
    for (int sector = 0; sector < std::ssize(items); ++sector) {
        const ItemVO& prize = *dropItem->items.at(sector);
        if (prize.isdrop) index = sector;
        InitItem(*items[sector], prize);
    }
    // Two full turns plus 45 degrees for each sector before the winner: sector 3 gives 3 * 45 +
    // 720 = 855. Each such sum is a multiple of the 15-degree step, so the wheel ends exactly on
    // its sector.
    round = static_cast<float>(index) * kSectorDegrees + kFullTurnsDegrees;
}

void DRotaryWindow::InitItem(Node& trans, const ItemVO& vo) {
    ui::SetPicture(trans, "img", ResourcesManager::Instance().LoadGoodsIcon(vo.icon));
    ui::SetText(trans, "Label", fmt::format("X {}", vo.num));
    ui::ShowAt(trans, "star", vo.star > 0);
    for (int n = 1; n <= kMostItemStars; ++n) ui::ShowAt(trans, fmt::format("star/star{}", n), vo.star >= n);
}

void DRotaryWindow::ShowPrice() {
    ui::Show(labFree, isFisrt);
    ui::Show(labCash, !isFisrt);
    labCash->SetText(kPrice);
}

void DRotaryWindow::ShowBanner() {
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
    Loomkit::AdsManager::Instance().OpenBannerBottomAd(kWheelBanner);
}

void DRotaryWindow::OnClickHandler() {
    if (!isPause) return;
    LocalManager& server = LocalManager::Instance();
    code = engine::ToText(server.MakeLocalDrop(dropId, {dropItem->items.at(index)->id}));
    // A free spin skips the charge altogether. If the charge fails, the top-up window opens and
    // the wheel stays at rest.
    if (!isFisrt && !server.MakeLocalCost(kPrice)) return HomeScene::Current()->OnShowChongZhiWin();
    StartRool();
    spin_.Start();
    LocalDataManager::Instance().SaveFirstBet(1);
}

void DRotaryWindow::EachFrame() {
    // From 855 degrees, 45 steps at one per frame leave 180. The last 12 steps then take three
    // frames each, 36 in all.
    if (isPause || (isstop && ++count < kFramesASlowStep)) return;
    count = 0;
    mRoolPanel->Rotate(rotate * mInitSpeed);
    round -= mInitSpeed;
    if (round <= kSlowDegrees) isstop = true;
    if (round > 0) return;
    isPause = true;
    SubmitHandler();
}

void DRotaryWindow::SubmitHandler() {
    spin_.Send({this, [this] { SendDataToServer(NetWorkCMD::GET_BOX_AWARD, Make<CCMD30005>(code)); }});
    isFisrt = false;
    ShowPrice();
}

void DRotaryWindow::OnClaimed(const BaseCommand& reply) {
    if (reply.gotGoodsDic.empty()) return;
    ShowWindow<GetGoodsWin>("GetGoodsWin")->SetData(reply.gotGoodsDic, Handler<>(this, &DRotaryWindow::ResetUI));
    ShowBanner();
}

void DRotaryWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("items", items);
    field("btnPay", btnPay);
    field("qinahuacg_cg", qinahuacg_cg);
    field("mRoolPanel", mRoolPanel);
    field("labCash", labCash);
    field("labFree", labFree);
}

}  // namespace nightreap
