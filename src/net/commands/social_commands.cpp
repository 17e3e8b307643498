/*
 * Reads player lists, profiles and fighting-power rankings, and builds the form that asks for the
 * chosen friends' details.
 */
#include "net/commands/social_commands.hpp"

#include "net/reply/player_sections.hpp"

namespace nightreap {

void SCMD15600::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    type = from.OptionalInt("type");
    userList = from.List("user", [](const ReplyObject& user) { return ReadListedPlayer(user, "id"); });
}

void SCMD15606::PaseData(const engine::Json& data) { userInfo = PaseUserInfo(data); }

FormFields CCMD30015::paramData() const {
    std::vector<int> ids;
    // Only the ids are sent, in the order of friendList; each pointer must be set.
    for (const auto& chosen : friendList) ids.push_back(chosen->player_id);
    return Form({{"fids", ids}});
}

void SCMD30015::PaseData(const engine::Json& data) {
    for (const ReplyObject& entry : ReplyObject(data).Elements("fflist")) {
        // Entries that yield no player are skipped, so playerList can be shorter than "fflist" and
        // positions need not match.
        if (const auto player = PaseUserInfo(entry.json())) playerList.push_back(player);
    }
}

void SCMD30018::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    ffriendList =
        from.List("flist", [](const ReplyObject& row) { return ReadPortrayedPlayer(row, "player_id", "fscore"); });
    worldList = from.List("wlist", [](const ReplyObject& row) { return ReadPortrayedPlayer(row, "id", "fscore"); });
    // "myfd" decides for all three: without it the own score and both places keep their values.
    if (!from.Has("myfd")) return;
    myFData = from.Int("myfd");
    myFriendRank = from.Int("myfr");
    myWorldRank = from.Int("mywr");
}

}  // namespace nightreap
