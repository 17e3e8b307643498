#include "net/commands/award_commands.hpp"

#include "game/base/main_manager.hpp"
#include "net/local_server.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

namespace {

MailVO ReadMail(const ReplyObject& from) {
    return {.id = from.Int("id"),
            .type = from.Int("type"),
            .title = from.Text("title"),
            .content = from.Text("content"),
            .award = from.Text("award"),
            .state = from.Int("state"),
            .sendtime = from.Long("sendtime")};
}

}  // namespace

void SCMD59002::NPaseData(const engine::Json& data, bool isLocal) {
    // All are read before any is copied, so that a retry after one bad mail cannot bring the others twice.
    mailList = ReplyObject(data).List("mail", ReadMail);
    if (isLocal || MainManager::Instance().gameModel != GAME_MODEL::LOCAL) return;
    for (const auto& mail : mailList) Socket<LocalServer>::Get().MakeLocalMail(*mail);
}

}  // namespace nightreap
