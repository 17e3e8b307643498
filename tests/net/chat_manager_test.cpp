/*
 * Feeds the chat manager server replies and checks which messages it takes, in what order, and how
 * many it keeps.
 */
#include "net/chat/chat_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nightreap {
namespace {

using testing::ElementsAre;

void Receive(const std::vector<int>& ids) {
    const auto reply = Make<SCMD15500>();
    for (const int id : ids) reply->messageList.push_back(Make<ChatVo>(ChatVo{.id = id}));
    ChatManager::Instance().OnReceiveServerData(NetWorkCMD::GET_NOTICE_MESSAGE, reply);
}

TEST(ChatManager, TakesNewMessagesOldestFirstAndOnlyWhileSomebodyListens) {
    auto& chat = ChatManager::Instance();
    Receive({102});
    EXPECT_EQ(chat.lastMessageId, 0);

    std::vector<int> heard;
    chat.OnReciveChatMessageDelegateEvent.Add([&](const Shared<ChatVo>& message) { heard.push_back(message->id); });
    // Replies list the newest first, yet listeners hear 103 before 104; ids already taken are
    // passed over.
    Receive({104, 103});
    Receive({105, 104});
    Receive({103});
    EXPECT_THAT(heard, ElementsAre(103, 104, 105));
    EXPECT_EQ(chat.lastMessageId, 105);

    // These 29 bring the total to 32; the list holds 31, so 103 has dropped out.
    for (int id = 106; id <= 134; ++id) Receive({id});
    EXPECT_EQ(chat.messageList.size(), 31u);
    EXPECT_EQ(chat.messageList.front()->id, 104);
}

}  // namespace
}  // namespace nightreap
