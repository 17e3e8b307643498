/*
 * Manages friendships, applications, gifts and the friends' part of the fight rankings. Apply
 * leaves an application with the other player, and AnswerApplication passes the answer to Settle,
 * which ends it and on acceptance calls Befriend. Friendship is stored on both players, so
 * Befriend and DeleteFriend change both sides together. Most changes answer with FriendLists,
 * which also tells a player once about friends who are gone.
 */
#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "server/world.hpp"

namespace server {
namespace {

// The "type" of a reply. The client takes the "user" list of a reply of type 0 for its friends.
constexpr int kFriendList = 0;
constexpr int kSearchList = 1;
constexpr int kApplyList = 2;

// The states of an application.
constexpr int kUnseen = 0;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;
constexpr int kSeen = 3;

constexpr int kNoLongerFriend = 1;

Json FriendRow(const Player& player, int state) {
    const Json row = player.Row("friend_id");
    row.Set("flight_time", 0);
    row.Set("state", state);
    return row;
}

Json ApplicationRow(const Player& applicant, int state) {
    const Json row = applicant.Row("player_id");
    row.Set("state", state);
    return row;
}

// Forgetting that they were former friends matters when they make up before the loss was reported:
// the next list would otherwise show the same player both as a friend and as one no longer.
void Befriend(Player& a, Player& b) {
    a.friends.insert(b.id);
    b.friends.insert(a.id);
    a.formerFriends.erase(b.id);
    b.formerFriends.erase(a.id);
}

Json LoveMail(int id, const Player& sender, int64_t now) {
    return Json::Object({{"id", id},
                         {"type", 1},
                         {"title", "A gift from " + sender.profile["nickname"].ToText()},
                         {"content", "Stay alive out there."},
                         {"award", "4|1"},
                         {"state", 1},
                         {"sendtime", now}});
}

// With 400 hp, 33 attack and 4 def the score is 400 + 330 + 20 = 750.
int FightScore(const Player& player) {
    const auto stat = [&](const char* key) { return player.profile[key].ToDouble(); };
    return engine::ToInt(stat("hp") + 10 * stat("attack") + 5 * stat("def"));
}

}  // namespace

Json World::FriendLists(Player& me) {
    const Json friends = Json::Array();
    const Json recommended = Json::Array();
    for (const auto& [id, player] : players_) {
        if (me.friends.contains(id)) friends.Add(FriendRow(player, 0));
        // Erasing while listing makes each lost friend appear in one reply only. This is why
        // building the lists changes the player.
        if (me.formerFriends.erase(id)) friends.Add(FriendRow(player, kNoLongerFriend));
        if (id != me.id && !me.friends.contains(id)) recommended.Add(player.Row("id"));
    }
    return Json::Object({{"type", kFriendList},
                         {"friend", friends},
                         {"friend_recommond", recommended},
                         {"friend_apply", Applications(me)}});
}

Json World::Applications(const Player& me) const {
    const Json rows = Json::Array();
    for (const auto& [id, state] : me.applications) rows.Add(ApplicationRow(players_.at(id), state));
    return rows;
}

Json World::Search(const Player& me, const std::string& keyword) const {
    const Json hits = Json::Array();
    for (const auto& [id, player] : players_) {
        // A nickname matches on any part of it, whatever the case, but an id must match whole:
        // "12" does not find player 123 by id.
        const bool named =
            engine::Contains(engine::ToLower(player.profile["nickname"].ToText()), engine::ToLower(keyword));
        if (id != me.id && (named || keyword == engine::ToText(id))) hits.Add(player.Row("id"));
    }
    return Json::Object({{"type", kSearchList}, {"user", hits}});
}

Json World::Apply(Player& me, Player& other) {
    if (me.friends.contains(other.id)) throw engine::Error("You are friends already.");
    // Asking one who has asked already is saying yes, or both would wait on each other.
    if (me.applications.contains(other.id)) {
        const Json reply = Settle(me, other, kAccepted);
        reply.Set("info", "You are friends now.");
        return reply;
    }
    if (other.madeUp) {
        Befriend(me, other);
    } else {
        // Asking again leaves a waiting application as it is, so one already seen does not turn
        // unseen.
        other.applications.try_emplace(me.id, kUnseen);
    }
    const Json reply = FriendLists(me);
    // A made-up player accepts at once, and the reply then keeps type 0, the friend list. A
    // request to a real one is still open, so its reply gets another type.
    if (!other.madeUp) reply.Set("type", kApplyList);
    reply.Set("info", other.madeUp ? "You are friends now." : "Request sent.");
    return reply;
}

Json World::AnswerApplication(Player& me, const Request& request) {
    const int answer = request.Int("type");
    // Any other answer means that the player has looked at the list, so every application becomes
    // seen and none is settled.
    if (answer != kAccepted && answer != kRefused) {
        for (auto& [id, state] : me.applications) state = kSeen;
        return FriendLists(me);
    }

    // The rows of recommended players have the same two buttons as applications.
    Player& other = Other(me, request.Int("uid"));
    if (!me.applications.contains(other.id)) return answer == kAccepted ? Apply(me, other) : FriendLists(me);
    return Settle(me, other, answer);
}

// The application is erased before the lists are built, so they no longer hold it, and its row is
// then added once with the answer as its state.
Json World::Settle(Player& me, Player& other, int answer) {
    me.applications.erase(other.id);
    if (answer == kAccepted) Befriend(me, other);
    const Json reply = FriendLists(me);
    // The client forgets an application only when it is told how it was answered.
    reply["friend_apply"].Add(ApplicationRow(other, answer));
    return reply;
}

Json World::DeleteFriend(Player& me, Player& other) {
    // Each side is noted as former only if the friendship was really there, so deleting a stranger
    // reports nothing.
    if (me.friends.erase(other.id)) me.formerFriends.insert(other.id);
    if (other.friends.erase(me.id)) other.formerFriends.insert(me.id);
    return FriendLists(me);
}

Json World::GiveLove(Player& me, Player& other, int64_t now) {
    if (!me.friends.contains(other.id)) throw engine::Error("You are not friends.");
    // Those who are made up return the gift, so that a lone client gets mail too.
    Player& receiver = other.madeUp ? me : other;
    // The sender named in the mail swaps with the receiver: a gift to a made-up player comes back
    // in that player's name.
    receiver.unsentMails.push_back(LoveMail(++lastId_, other.madeUp ? other : me, now));
    return Json::Object({{"info", "Gift sent."}});
}

Json World::FightFriends(const Player& me) const {
    const Json friends = Json::Array();
    for (const int id : me.friends) friends.Add(players_.at(id).Row("id"));
    return Json::Object({{"user", friends}});
}

Json World::FightFriendDetails(const Player& me, const Request& request) {
    const Json details = Json::Array();
    for (const int id : request.Ints("fids")) {
        // Ids of players who are not friends are left out without an error, so the reply may hold
        // fewer rows than were asked for.
        if (me.friends.contains(id)) details.Add(Json::Object({{"userinfo", UserInfo(players_.at(id))}}));
    }
    return Json::Object({{"fflist", details}});
}

Json World::FightRanking(const Player& me) const {
    const Json friends = Json::Array();
    const Json world = Json::Array();
    int placeAmongFriends = 0;
    for (const Player* player : Ranking(FightScore)) {
        const Json row = player->Row("id");
        row.Set("player_id", player->id);
        row.Set("fscore", FightScore(*player));
        world.Add(row);
        if (player == &me || me.friends.contains(player->id)) friends.Add(row);
        // Counted just after the player's own row is added, so the place starts at 1: with two
        // friends ahead it is 3.
        if (player == &me) placeAmongFriends = friends.Count();
    }
    return Json::Object({{"flist", friends},
                         {"wlist", world},
                         // Tells the client which row is its own.
                         {"pid", me.id},
                         {"myfd", FightScore(me)},
                         {"myfr", placeAmongFriends},
                         {"mywr", RankOf(me, FightScore)}});
}

}  // namespace server
