/*
 * Holds the latest chat lines and the goods that players have put on show. Say adds lines for both
 * SendChat and AnnounceDraw, and Poll hands a client the lines newer than the id it names, along
 * with applications and waiting mail.
 */
#include "engine/core/error.hpp"
#include "server/world.hpp"

namespace server {
namespace {

constexpr size_t kChatLines = 30;
constexpr int kSystemLine = 0;
constexpr int kPublicLine = 1;

}  // namespace

Json World::Poll(Player& me, const Request& request) {
    const Json reply = ChatAfter(request.Int("id"));
    reply.Set("friend_apply", Applications(me));
    // A client makes a new mail of each one it sees, so each is sent once.
    if (!me.unsentMails.empty()) reply.Set("mail", Json::Array(std::exchange(me.unsentMails, {})));
    return reply;
}

Json World::ChatAfter(int id) const {
    const Json lines = Json::Array();
    for (const Json& line : chat_) {
        if (line["id"].ToInt() > id) lines.Add(line);
    }
    return Json::Object({{"chat", lines}});
}

void World::Say(const Player& speaker, int type, const Request& request, const std::string& goodsLink) {
    const Json line = speaker.Row("player_id");
    // The counter also numbers fights and mails, so the ids of lines rise but may skip.
    line.Set("id", ++lastId_);
    line.Set("type", type);
    line.Set("text", request.Text("message"));
    line.Set("time", request.time);
    line.Set("goodsinfo", goodsLink);
    // Newest first, so dropping from the back loses the oldest once there are more than 30.
    chat_.push_front(line);
    if (chat_.size() > kChatLines) chat_.pop_back();
}

Json World::SendChat(const Player& me, const Request& request) {
    Say(me, kPublicLine, request);
    return ChatAfter(0);
}

Json World::AnnounceDraw(const Player& me, const Request& request) {
    const Json goods = PublicGoods(Json::Parse(request.Text("sgi"), "The item"));
    const int id = goods["id"].ToInt();
    shownGoods_[id] = goods;
    // The line links to the item as "goods_id|id"; the second number is the one ViewGoods looks
    // up.
    Say(me, kSystemLine, request, fmt::format("{}|{}", goods["goods_id"].ToInt(), id));
    return Json::Object();
}

Json World::ViewGoods(const Request& request) const {
    const auto goods = shownGoods_.find(request.Int("gid"));
    if (goods == shownGoods_.end()) throw engine::Error("That item is no longer on show.");
    return Json::Object({{"sgoods", goods->second}});
}

}  // namespace server
