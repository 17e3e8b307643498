/*
 * Parses the chat reply: ReadMessage builds a ChatVo from each row of "chat", and the new list
 * replaces messageList.
 */
#include "net/commands/chat_commands.hpp"

#include "net/reply/reply_object.hpp"

namespace nightreap {

namespace {

// The keys "player_id" and "text" fill uid and content.
ChatVo ReadMessage(const ReplyObject& from) {
    return {.id = from.Int("id"),
            .uid = from.Int("player_id"),
            .vip = from.Int("vip"),
            .nickname = from.Text("nickname"),
            .type = from.Int("type"),
            .content = from.Text("text"),
            .time = from.Long("time"),
            .goodsinfo = from.Text("goodsinfo")};
}

}  // namespace

void SCMD15500::PaseData(const engine::Json& data) { messageList = ReplyObject(data).List("chat", ReadMessage); }

}  // namespace nightreap
