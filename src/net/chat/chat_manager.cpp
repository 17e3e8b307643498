/*
 * Merges chat replies into one list and hands new messages to the listeners. Polled messages and
 * the answers to the player's own sends take the same path, so a message that arrives both ways is
 * recognised by its id and announced once while it is still held.
 */
#include "net/chat/chat_manager.hpp"

#include <algorithm>

namespace nightreap {

void ChatManager::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::GET_NOTICE_MESSAGE || cmd == NetWorkCMD::CHAT_SEND_MESSAGE)
        OnServerCallBack(*data.As<SCMD15500>());
}

void ChatManager::OnServerCallBack(const SCMD15500& data) {
    if (!OnReciveChatMessageDelegateEvent) return;
    // Walks the reply from its end: ids 9, 8, 7 are added as 7, 8, 9, and lastMessageId ends at 9.
    for (auto each = data.messageList.rbegin(); each != data.messageList.rend(); ++each) {
        const Shared<ChatVo>& message = *each;
        if (FindChatVO(message->id)) continue;
        if (std::ssize(messageList) > MESSAGE_MAX_COUNT) messageList.erase(messageList.begin());
        messageList.push_back(message);
        lastMessageId = message->id;
        OnReciveChatMessageDelegateEvent(message);
    }
}

bool ChatManager::FindChatVO(int id) const {
    return std::ranges::any_of(messageList, [&](const auto& message) { return message->id == id; });
}

void ChatManager::SendMessage(const std::string& message, const std::string& goodsInfo, int type) {
    SendDataToServer(NetWorkCMD::CHAT_SEND_MESSAGE, Make<CCMD15501>(type, message, goodsInfo));
}

void ChatManager::SendBetNotice(const std::string& message, const std::string& goodsInfo) {
    SendDataToServer(NetWorkCMD::NOTICE_BET_GOODS, Make<CCMD15501>(MessageType::SYSTEM, message, goodsInfo));
}

}  // namespace nightreap
