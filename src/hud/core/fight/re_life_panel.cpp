/*
 * Asks a defeated player to pay, watch an advertisement or give up, while a countdown runs. Both
 * ways back send the same command, and its reply puts the player into the scene again and closes
 * the panel. Giving up and running out of time both end in FailureBack.
 */
#include "hud/core/fight/re_life_panel.hpp"

#include "battle/characters/player_character.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/scene_commands.hpp"
#include "platform/analytics_manager.hpp"

namespace nightreap {
namespace {

constexpr int kDefeatSound = 1117;

}  // namespace

REGISTER_COMPONENT(ReLifePanel);

void ReLifePanel::Initialize() {
    SceneManager::Instance().isDeath = true;
    SetCaption(LabMessage, "FIGHT_REVIVE_ASK");
    ui::SetText(OKBtn, "Label", kReviveCost);
    ui::OnClick(OKBtn, PayingTap({this, &ReLifePanel::PayCash}));
    ui::OnClick(ADBtn, PayingTap({this, &ReLifePanel::WatchAd}));
    ui::OnClick(CancleBtn, {this, &ReLifePanel::FailureBack});
    ShowDownTime();
}

void ReLifePanel::OnStart() {
    OnReply(NetWorkCMD::PLAYER_RELIVE, &ReLifePanel::OnRevived);
    BaseWindow::OnStart();
    PlaySound(kDefeatSound, Host());
}

void ReLifePanel::ShowDownTime() {
    LabTimeDown->SetText(downTime);
    // The order matters: while an advertisement is open the count is not lowered, though the timer
    // keeps ticking. Otherwise a start at 3 shows 3, 2, 1 and 0, and the panel gives up in the
    // same call that shows 0.
    if (!_isAdLoading && --downTime < 0) return FailureBack();
    After(1, &ReLifePanel::ShowDownTime);
}

void ReLifePanel::PayCash() {
    // The cost is taken locally before the server is asked, and if that fails nothing is sent.
    if (!LocalManager::Instance().MakeLocalCost(kReviveCost)) return AlertMessageTip(TextOf("CASH_NOT_ENOUGH"));
    SendDataToServer(NetWorkCMD::PLAYER_RELIVE);
}

void ReLifePanel::WatchAd() {
    _isAdLoading = true;
    AdsUtil::OpenRewardedAd({this, &ReLifePanel::OnAdResult});
}

void ReLifePanel::OnAdResult(AdsUtil::AdsEnum result) {
    // The loading flag stays set on success, so the countdown cannot run out while the reply is on
    // its way. Any other result clears it, and the count goes on from where it stood.
    if (result == AdsUtil::AdsEnum::Success) return SendDataToServer(NetWorkCMD::PLAYER_RELIVE);
    _isAdLoading = false;
}

void ReLifePanel::FailureBack() {
    // Without this, a tick that is still pending after a tap on the cancel button would carry on
    // the countdown.
    Cancel(&ReLifePanel::ShowDownTime);
    wayOn_.Take({this, &ReLifePanel::GoHome});
}

void ReLifePanel::GoHome() {
    SceneManager::Instance().EnterHomeScence();
    Loomkit::AnalyticsManager::Instance().Failure(0);
}

void ReLifePanel::OfferWaysOn(bool isOffered) {
    for (const Ref<Node>& button : {OKBtn, ADBtn, CancleBtn}) ui::Show(button, isOffered);
}

void ReLifePanel::OnRevived(const SCMD20004& reply) {
    if (!reply.gotGoodsDic.empty()) ShowWindow<GetGoodsWin>("GetGoodsWin")->SetData(reply.gotGoodsDic);
    SceneManager::Instance().reviveCost = reply.reviveCost;
    const Shared<GameScene> scene = CurrentScene();
    scene->AddMainPlayer();
    // Set after AddMainPlayer, so that it lands on the player that the scene holds from then on.
    scene->Player.As<PlayerCharacter>()->IsReLive = true;
    Close();
}

void ReLifePanel::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("OKBtn", OKBtn);
    field("CancleBtn", CancleBtn);
    field("ADBtn", ADBtn);
    field("LabMessage", LabMessage);
    field("LabTimeDown", LabTimeDown);
}

}  // namespace nightreap
