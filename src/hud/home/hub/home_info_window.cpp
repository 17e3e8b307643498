/*
 * Wires the buttons over the home room to their windows, runs the chat ticker and keeps the notice
 * dots fresh. Initialize connects the buttons and the chat listener, and OnStart begins a poll
 * that schedules its own next round. Each notice reply leads to ShowNoticeDots, which reads the
 * result from NoticeManager. A chat message unfolds the ticker, and from then on ShowMessage and
 * hidenMessage take turns on timers.
 */
#include "hud/home/hub/home_info_window.hpp"

#include "battle/home/home_scene.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/ads_util.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/notice_item.hpp"
#include "hud/home/social/chat_window.hpp"
#include "net/chat/chat_manager.hpp"
#include "net/commands/award_commands.hpp"
#include "net/net_manager.hpp"

namespace nightreap {
namespace {

/// The poll's period while the server has named none.
constexpr float kDefaultNoticeSeconds = 10;
// Gift ids that WatchAdvertFor sends with GET_LIBAO, one for each advert button.
constexpr int kGoldGift = 2;
constexpr int kCashGift = 3;
constexpr float kButtonWidth = 100;

// Only the height is zero, so the ticker folds flat and keeps its width.
const Vec3 kFolded{1, 0, 1};
constexpr float kFoldSeconds = 0.5f;
// Both periods run from the start of the scaling, so the five seconds include the half second of
// unfolding.
constexpr float kTickerShownSeconds = 5;
constexpr float kTickerHiddenSeconds = 60;

}  // namespace

REGISTER_COMPONENT(HomeInfoWindow);
REGISTER_COMPONENT(LockHomeWindow);

void HomeInfoWindow::Initialize() {
    for (const auto& [control, key] : {std::pair{btnTask, "LABLE_63"},
                                       {btnMail, "LABLE_64"},
                                       {btnDialyCheck, "LABLE_65"},
                                       {btnArena, "LABLE_66"},
                                       {btnUChallenge, "LABLE_67"},
                                       {btnShop, "LABLE_68"},
                                       {btnCash, "LABLE_239"},
                                       {btnRank, "LABLE_291"}}) {
        SetCaption(control->At("Label"), key);
    }
    labMessageList->SetText("");
    // The event sits in a singleton, so OnClose has to take this listener off again.
    ChatManager::Instance().OnReciveChatMessageDelegateEvent.Add(this, &HomeInfoWindow::OnReciveChatMessage);

    Bind(chatContent, &HomeInfoWindow::ShowChatWinDelegate);
    Bind(btnChat, &HomeInfoWindow::ShowChatWinDelegate);
    Bind(btnMail, &HomeInfoWindow::ShowMailWinDelegate);
    Bind(btnDialyCheck, &HomeInfoWindow::ShowDialyCheckDelegate);
    Bind(btnShop, &HomeInfoWindow::ShowShopWinDelegate);
    Bind(btnArena, &HomeInfoWindow::ShowArenaWinDelegate);
    Bind(btnTask, &HomeInfoWindow::ShowTaskWinDelegate);
    Bind(btnUChallenge, &HomeInfoWindow::ShowChallengeWinDelegate);
    for (const Ref<Node>& activity : {btnCash, btnRotary, btnRank})
        ui::OnClick(activity, {this, &HomeInfoWindow::OnHuoDong});
    // Each watched advert is a gift of its own, but one tap opens one advert.
    for (const Ref<Node>& advert : {btnCoinAD, btnCashAD})
        ui::OnClick(advert, PayingTap({this, &HomeInfoWindow::OnHuoDong}));
}

// The pointer to the member is captured instead of the handler itself. The handler is thus read at
// the tap, and an opener that is set or replaced after Initialize still takes effect.
void HomeInfoWindow::Bind(Ref<Node> control, ShowHomeWinDelegateEvent HomeInfoWindow::*opener) {
    ui::OnClick(control, {this, [this, opener] { (this->*opener)(); }});
}

void HomeInfoWindow::OnStart() {
    // Has to be set before GetAllNotice, which uses it at once to time the next round.
    noticeIntavel = static_cast<float>(NetManager::Instance().NOTICE_TIME_INTVAL);
    GetAllNotice();
    chatContent->SetLocalScale(kFolded);
    OnReply(NetWorkCMD::GET_NOTICE_MESSAGE, &HomeInfoWindow::ShowNoticeDots);
    BaseWindow::OnStart();
}

void HomeInfoWindow::OnClose(Ref<Node> closeButton) {
    ChatManager::Instance().OnReciveChatMessageDelegateEvent.RemoveAllOf(*this);
    BaseWindow::OnClose(closeButton);
}

void HomeInfoWindow::GetAllNotice() {
    // A call from elsewhere replaces the waiting round. Without this, each such call would start
    // another chain of polls beside the first.
    Cancel(&HomeInfoWindow::GetAllNotice);
    NoticeManager::Instance().GetAllNotice();
    // An interval of 30 polls every 30 seconds; zero or less falls back to 10, so the poll never
    // spins without a pause.
    After(noticeIntavel > 0 ? noticeIntavel : kDefaultNoticeSeconds, &HomeInfoWindow::GetAllNotice);
}

void HomeInfoWindow::ShowNoticeDots() {
    NoticeManager& notices = NoticeManager::Instance();
    ui::At<NoticeItem>(btnTask).SetIsNotice(notices.CheckTaskNotice());
    ui::At<NoticeItem>(btnMail).SetIsNotice(notices.CheckMailNotice());
}

void HomeInfoWindow::OnHuoDong(Ref<Node> go) {
    if (go == btnRotary) ShowWindow("DRotary");
    if (go == btnCash) HomeScene::Current()->OnShowChongZhiWin();
    if (go == btnRank) HomeScene::Current()->ShowFightRank();
    if (go == btnCoinAD) WatchAdvertFor(kGoldGift);
    if (go == btnCashAD) WatchAdvertFor(kCashGift);
}

void HomeInfoWindow::WatchAdvertFor(int giftId) {
    // The callback holds the gift id and not the window, so the gift is claimed even if the window
    // has closed during the advert. Any result but Success sends nothing.
    AdsUtil::OpenRewardedAd([giftId](AdsUtil::AdsEnum result) {
        if (result == AdsUtil::AdsEnum::Success) SendDataToServer(NetWorkCMD::GET_LIBAO, Make<CCMD30007>(giftId));
    });
}

void HomeInfoWindow::OnReciveChatMessage(const Shared<ChatVo>& chatVo) {
    if (chatVo->type == MessageType::SYSTEM) labMessageList->SetText(chatVo->content);
    if (chatVo->type == MessageType::PUBLIC) labMessageList->SetText(ChatWindow::PublicLine(*chatVo));
    ShowMessage();
}

void HomeInfoWindow::ShowMessage() {
    // A message can arrive in either phase, so both timers go. If an old fold were left waiting, a
    // message that came four seconds after another would be folded away after one second.
    Cancel(&HomeInfoWindow::ShowMessage);
    Cancel(&HomeInfoWindow::hidenMessage);
    ui::ScaleTo(chatContent, 1, kFoldSeconds);
    After(kTickerShownSeconds, &HomeInfoWindow::hidenMessage);
}

void HomeInfoWindow::hidenMessage() {
    ui::ScaleTo(chatContent, kFolded, kFoldSeconds);
    // The ticker comes back with the text it last had, as only a new message rewrites the label.
    After(kTickerHiddenSeconds, &HomeInfoWindow::ShowMessage);
}

// Hidden buttons take no room: three active children put the row at x = -300, and none put it at
// 0. Call it again after a button is shown or hidden, as nothing here watches the children.
void HomeInfoWindow::ResetPosition() {
    const auto shown = std::ranges::count_if(topbuttonsContent->Children(),
                                             [](const Ref<Node>& each) { return each->IsActiveSelf(); });
    const Vec3 place = topbuttonsContent->LocalPosition();
    ui::Place(topbuttonsContent, -kButtonWidth * static_cast<float>(shown), place.y, place.z);
}

void HomeInfoWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labMessageList", labMessageList);
    field("chatContent", chatContent);
    field("btnChat", btnChat);
    field("btnTask", btnTask);
    field("btnMail", btnMail);
    field("btnDialyCheck", btnDialyCheck);
    field("btnArena", btnArena);
    field("btnUChallenge", btnUChallenge);
    field("btnShop", btnShop);
    field("btnCash", btnCash);
    field("btnRotary", btnRotary);
    field("btnRank", btnRank);
    field("btnCoinAD", btnCoinAD);
    field("btnCashAD", btnCashAD);
    field("topbuttonsContent", topbuttonsContent);
}

}  // namespace nightreap
