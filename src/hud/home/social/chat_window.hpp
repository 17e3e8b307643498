#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class HomeInfoWindow;
struct ChatVo;
struct SCMD30002;

/// The latest chat messages, and a field to add to them. While it is open the home hub polls more often.
class ChatWindow final : public BaseWindow {
public:
    /// A player's message behind their name and VIP tag, with markup.
    static std::string PublicLine(const ChatVo& chat);

    void Initialize() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> button) override { SwitchTab(button); }
    void OnClose(Ref<Node> button = {}) override;

    void OnReciveChatMessage(const Shared<ChatVo>& chatVo);
    void sendMessage();
    void OnShowUserInfo(Ref<Node> button);
    void OnShowGoodsInfo(Ref<Node> button);

    void Describe(engine::Fields& field) override;

private:
    void ShowLink(Node& goods, const std::string& link);
    void ShowLinkedGoods(const SCMD30002& reply);

    std::vector<Ref<Node>> tabsArr;
    Ref<Node> btnSend;
    Ref<ui::TextField> txtMessage;
    Ref<ui::ScrollView> messageList;
    Ref<Node> messageContent;

    int messageCount = 0;
    Ref<HomeInfoWindow> homeInfoWindow;
};

}  // namespace nightreap
