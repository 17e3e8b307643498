/*
 * Turns chat messages into rows of a scrolling list and sends what the player types. Initialize
 * subscribes to ChatManager; OnStart then rebuilds the rows from the manager's list, through the
 * same OnReciveChatMessage that handles live messages. A tap on a public row opens the sender's
 * profile, while a tap on a goods link asks the server for the item and shows its tip when the
 * reply comes. OnStart also shortens the polling interval of HomeInfoWindow, and OnClose puts it
 * back and ends the subscription.
 */
#include "hud/home/social/chat_window.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/word_filter.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/home_info_window.hpp"
#include "hud/home/social/user_info_window.hpp"
#include "hud/items/tips/weapon_tip.hpp"
#include "net/chat/chat_manager.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/net_manager.hpp"

namespace nightreap {
namespace {

constexpr int kLongestMessage = 50;
constexpr int kPollSpeedUp = 4;
constexpr int kShortestPollSeconds = 2;
constexpr int kMessagesInView = 8;
constexpr float kMessagePitch = 50;

}  // namespace

REGISTER_COMPONENT(ChatWindow);

// Nickname "Ann" with vip 3 and content "hi" gives "[4fe6f7]Ann[-][ffff00][VIP3][-]:hi". With vip
// 0 the tag is left out, but the colon stays.
std::string ChatWindow::PublicLine(const ChatVo& chat) {
    const std::string vip = chat.vip > 0 ? fmt::format("[ffff00][VIP{}][-]", chat.vip) : "";
    return fmt::format("[4fe6f7]{}[-]{}:{}", chat.nickname, vip, chat.content);
}

void ChatWindow::Initialize() {
    SetTabCaption(tabsArr.at(0), "LABLE_122");
    SetCaption(btnSend->At("labSel"), "LABLE_128");
    ChatManager::Instance().OnReciveChatMessageDelegateEvent.Add(this, &ChatWindow::OnReciveChatMessage);
    ui::OnClick(btnSend, {this, &ChatWindow::sendMessage});
    InitTab(tabsArr);
}

void ChatWindow::OnStart() {
    // A message that came since the window was made is in the manager's list too.
    ClearRows(messageContent);
    // Goes back to zero together with the rows, because the replay below counts every message
    // again and the scrolling depends on that count.
    messageCount = 0;
    for (const Shared<ChatVo>& message : ChatManager::Instance().messageList) OnReciveChatMessage(message);
    NoticeManager::Instance().GetAllNotice();
    BaseWindow::OnStart();
    OnReply(NetWorkCMD::VIEW_GOODS_INFO, &ChatWindow::ShowLinkedGoods);

    homeInfoWindow = Node::FindComponent<HomeInfoWindow>();
    if (!homeInfoWindow) return;
    // Integer division, then a floor: an interval of 20 becomes 5, while 6 gives 1 and is raised
    // to 2.
    const int seconds = std::max(NetManager::Instance().NOTICE_TIME_INTVAL / kPollSpeedUp, kShortestPollSeconds);
    homeInfoWindow->noticeIntavel = static_cast<float>(seconds);
    homeInfoWindow->GetAllNotice();
}

void ChatWindow::OnClose(Ref<Node> button) {
    // The pointer is null if no hub window was found in OnStart, and then there is no interval to
    // restore.
    if (homeInfoWindow) homeInfoWindow->noticeIntavel = static_cast<float>(NetManager::Instance().NOTICE_TIME_INTVAL);
    ChatManager::Instance().OnReciveChatMessageDelegateEvent.RemoveAllOf(*this);
    BaseWindow::OnClose(button);
}

// A message of another type than the two handled here still gets a row and is counted, but its
// text is not set.
void ChatWindow::OnReciveChatMessage(const Shared<ChatVo>& chatVo) {
    Node& row = AddRow(messageContent, "MessageItem");
    if (chatVo->type == MessageType::SYSTEM) {
        ui::SetText(row, "Labmessage", chatVo->content);
        ui::SetColor(row.At("Labmessage"), Color());
        if (!chatVo->goodsinfo.empty()) ShowLink(row.At("goods"), chatVo->goodsinfo);
    } else if (chatVo->type == MessageType::PUBLIC) {
        ui::SetText(row, "Labmessage", PublicLine(*chatVo));
        // The row's name carries the sender's id, which OnShowUserInfo reads back through
        // IdInName. Renaming the row would break that tap.
        row.name = engine::ToText(chatVo->uid);
        ui::OnClick(row, {this, &ChatWindow::OnShowUserInfo});
    }
    ui::SetText(row, "labTime", "");
    LayOutRows(messageContent);
    // The first eight messages leave the list where it is. From the ninth on, each one moves it by
    // the pitch of one row, 50.
    if (++messageCount > kMessagesInView) messageList->MoveBy({0, kMessagePitch, 0});
}

// The link holds two ids split by '|': "1201|57" puts 1201 in goods_id and 57 in id. The icon
// appears only if both parse as numbers and the first is a known item.
void ChatWindow::ShowLink(Node& goods, const std::string& link) {
    ui::Show(goods);
    const std::vector<std::string> ids = engine::Split(link, '|');
    if (ids.size() < 2) return;
    ui::SetText(goods, "goods_id", ids[0]);
    ui::SetText(goods, "id", ids[1]);
    ui::OnClick(goods, {this, &ChatWindow::OnShowGoodsInfo});

    const std::optional<int> goodsId = engine::TryParseInt(ids[0]);
    if (!goodsId || !engine::TryParseInt(ids[1])) return;
    const Shared<GoodsBasic> basic = GoodsListManage::Instance().getBasicGood(*goodsId);
    if (!basic) return;
    ui::ShowAt(goods, "icon");
    ui::SetPicture(goods, "icon", ResourcesManager::Instance().LoadGoodsIcon(basic->icon));
}

void ChatWindow::sendMessage() {
    WordFilter& filter = WordFilter::Instance();
    filter.SourctText = engine::Trim(txtMessage->value());
    // The filter works on the text stored in SourctText, so that has to be set first. Cutting to
    // 50 comes after filtering, so the filter sees the whole text.
    const std::string message = filter.Filter('*');
    if (message.empty()) return;
    ChatManager::Instance().SendMessage(engine::Truncate(message, kLongestMessage), MessageType::PUBLIC);
    txtMessage->SetValue("");
}

void ChatWindow::OnShowUserInfo(Ref<Node> button) { UserInfoWindow::Open(IdInName(button)); }

// Sends the second id of the link, kept as text in the "id" child by ShowLink. Text that is not a
// number sends nothing.
void ChatWindow::OnShowGoodsInfo(Ref<Node> button) {
    if (const std::optional<int> id = engine::TryParseInt(ui::TextOf(button, "id"))) {
        SendDataToServer(NetWorkCMD::VIEW_GOODS_INFO, Make<CCMD30002>(*id));
    }
}

void ChatWindow::ShowLinkedGoods(const SCMD30002& reply) {
    WeaponTip::OpenForeign(EquipManager::Instance().GetEquipByGoodsInfo(reply.goodsInfo));
}

void ChatWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("tabsArr", tabsArr);
    field("btnSend", btnSend);
    field("txtMessage", txtMessage);
    field("messageList", messageList);
    field("messageContent", messageContent);
}

}  // namespace nightreap
