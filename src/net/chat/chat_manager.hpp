#pragma once

#include "game/base/base_manager.hpp"
#include "net/commands/chat_commands.hpp"

namespace nightreap {

using OnReciveChatMessage = Event<const Shared<ChatVo>&>;

/// Keeps the latest chat messages, announces new ones and sends the player's own.
class ChatManager : public BaseManager, public engine::Single<ChatManager> {
public:
    static constexpr int MESSAGE_MAX_COUNT = 30;

    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    /// Takes a reply's new messages, unless nobody listens: the next poll then asks for them again.
    void OnServerCallBack(const SCMD15500& data);
    bool FindChatVO(int id) const;

    void SendMessage(const std::string& message, int type) { SendMessage(message, {}, type); }
    void SendMessage(const std::string& message, const std::string& goodsInfo, int type);
    /// Announces a lucky draw to everybody.
    void SendBetNotice(const std::string& message, const std::string& goodsInfo);

    /// The oldest first.
    std::vector<Shared<ChatVo>> messageList;
    int lastMessageId = 0;
    OnReciveChatMessage OnReciveChatMessageDelegateEvent;
};

}  // namespace nightreap
