/*
 * Plays the game's server in memory, turning one request into one Json reply. `Answer` has
 * `PlayerOf` find or create the asker, then `Dispatch` picks a handler by the "cmd" number.
 * Handlers work on the shared `players_` and refuse by throwing, which `Answer` turns into an
 * "error" reply. No lock is taken here, so the caller has to pass requests in one at a time.
 */
#include "server/world.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "net/net_work_cmd.hpp"

namespace server {
namespace {

// Above 0, because `PlayerOf` reads id 0 as a session that has no player yet.
constexpr int kFirstPlayerId = 1001;

struct Resident {
    const char* nickname;
    int sex, level, arenaScore, bestWave;
};

// The order fixes the ids: Marrow becomes 1001 and Pike 1006. The first row is also the one whose
// application every newcomer finds waiting.
constexpr Resident kResidents[] = {
    {"Marrow", 1, 24, 1420, 14}, {"Juniper", 2, 18, 1310, 11}, {"Old Tallow", 1, 12, 1190, 8},
    {"Wren", 2, 8, 1080, 5},     {"Cinder", 2, 4, 990, 3},     {"Pike", 1, 2, 940, 1},
};

}  // namespace

std::string Request::Text(const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? "" : field->second;
}

int Request::Int(const std::string& name) const { return Text(name).empty() ? 0 : engine::ParseInt(Text(name)); }

// Empty pieces are skipped, so "3||5" gives 3 and 5, and an absent field gives no numbers.
std::vector<int> Request::Ints(const std::string& name) const {
    std::vector<int> numbers;
    for (const std::string& piece : engine::Split(Text(name), '|')) {
        if (!piece.empty()) numbers.push_back(engine::ParseInt(piece));
    }
    return numbers;
}

// `fullAt_` is the moment the last missing try is back, so nothing needs updating as time passes.
// The division rounds up, because a try still on its way counts as missing: with `fullAt_` 700
// seconds ahead, (700 + 599) / 600 makes 2 missing, and 8 of 10 are left.
int Tries::Left(int64_t now) const {
    const int64_t missing = (std::max<int64_t>(fullAt_ - now, 0) + kRestoreSeconds - 1) / kRestoreSeconds;
    return most_ - static_cast<int>(missing);
}

// With 700 seconds to go, the next try comes in 100. Taking 1 off before the remainder and adding
// it back makes exactly 600 give 600, not 0.
int Tries::SecondsToNext(int64_t now) const {
    return fullAt_ > now ? static_cast<int>((fullAt_ - now - 1) % kRestoreSeconds) + 1 : 0;
}

void Tries::Spend(int64_t now) {
    if (Left(now) <= 0) throw engine::Error("No tries left. Wait for one to come back.");
    // A spent try queues behind those still coming back, so a countdown under way is not
    // restarted. When all are there, the wait starts now.
    fullAt_ = std::max(fullAt_, now) + kRestoreSeconds;
}

Json Player::Row(std::string_view idKey) const {
    const Json row = Json::Object({{std::string(idKey), id}, {"arena_score", arenaScore}});
    for (const char* key : {"nickname", "sex", "level", "vip"}) row.Set(key, profile[key]);
    return row;
}

World::World() {
    for (const Resident& resident : kResidents) {
        Player& player = AddPlayer(MadeUpProfile(resident.nickname, resident.sex, resident.level));
        player.madeUp = true;
        player.arenaScore = resident.arenaScore;
        player.bestWave = resident.bestWave;
    }
}

// Nothing is rolled back after a throw, so a handler has to check before it changes anything, as
// `Tries::Spend` does.
Json World::Answer(const Request& request) {
    try {
        return Dispatch(PlayerOf(request), request);
    } catch (const std::exception& refusal) {
        return Json::Object({{"error", refusal.what()}});
    }
}

Json World::Dispatch(Player& me, const Request& request) {
    using namespace nightreap::NetWorkCMD;
    // Looked up only when a case calls it, since `Other` would throw for commands that send no
    // "uid".
    const auto other = [&]() -> Player& { return Other(me, request.Int("uid")); };
    switch (request.Int("cmd")) {
        case GET_NOTICE_MESSAGE: return Poll(me, request);
        case CHAT_SEND_MESSAGE: return SendChat(me, request);
        case NOTICE_BET_GOODS: return AnnounceDraw(me, request);
        case VIEW_GOODS_INFO: return ViewGoods(request);

        case GET_FRIDND_LIST: return FriendLists(me);
        case SEARCH_USER_FRIDND: return Search(me, request.Text("keyword"));
        case APPLY_ADD_FRIDND: return Apply(me, other());
        case HANLD_FRIDND_APPLY: return AnswerApplication(me, request);
        case DELETE_FRIDND: return DeleteFriend(me, other());
        case GIVE_FRIDND_LOVE: return GiveLove(me, other(), request.time);
        case GET_USER_INFO: return Json::Object({{"userinfo", UserInfo(PlayerById(request.Int("uid")))}});
        case GET_FIGHT_FRIEND: return FightFriends(me);
        case GET_FIGHT_FRIEND_DETAIL: return FightFriendDetails(me, request);
        case GET_FIGHT_RANK: return FightRanking(me);

        case ARENA_GET_RANKINO:
        case ARENA_CHALLENGE_NUM: return ArenaLists(me, request.time);
        case ARENA_FREAH_LIST: return RefreshOpponents(me, request.time);
        case ARENA_CHALLENGE_USER: return BeginArenaFight(me, request);
        case ARENA_SUBMIT_RESULT: return EndArenaFight(me, request);

        case CHALLENGE_GET_RANKINO: return ChallengeInfo(me, request.time);
        case CHALLENGE_ENTER: return BeginChallenge(me, request.time);
        case CHALLENGE_SUBMIT: return EndChallenge(me, request);

        case CHECK_VERSION:
        case SEND_PLAYER_LOG:
        case BUY_SHOP_GOODS: return Json::Object();
        default: throw engine::Error("This server does not answer command {}.", request.Text("cmd"));
    }
}

// Ids follow from the number of players, so they stay unique only while nobody is removed. The map
// keeps references valid as it grows, so callers may hold on to the result.
Player& World::AddPlayer(Json profile) {
    const int id = kFirstPlayerId + static_cast<int>(players_.size());
    return players_[id] = {.id = id, .profile = std::move(profile)};
}

Player& World::PlayerOf(const Request& request) {
    // "ssid" and "pid" are nearly always "0"; only the account key tells clients apart.
    int& id = idsBySession_[request.Text("session_id")];
    // A key seen for the first time has just been entered with 0; writing through the reference
    // ties it to the newcomer.
    if (id == 0) {
        Player& newcomer = AddPlayer(MadeUpProfile("Newcomer", 1, 1));
        newcomer.applications[kFirstPlayerId] = 0;
        id = newcomer.id;
    }
    Player& player = players_.at(id);
    TakeSnapshots(player.profile, request.Text("pi"), request.Text("ei"), request.Text("pa"));
    return player;
}

Player& World::PlayerById(int id) {
    if (!players_.contains(id)) throw engine::Error("There is no such player.");
    return players_.at(id);
}

Player& World::Other(const Player& me, int id) {
    if (id == me.id) throw engine::Error("That is you.");
    return PlayerById(id);
}

Json World::UserInfo(const Player& player) const {
    const Json info = player.profile.Clone();
    info.Set("id", player.id);
    info.Set("arena_score", player.arenaScore);
    info.Set("arena_rank", ArenaRankOf(player));
    return info;
}

std::vector<const Player*> World::Ranking(const Score& score) const {
    std::vector<const Player*> ranking;
    for (const auto& [id, player] : players_) ranking.push_back(&player);
    // `players_` runs by rising id, and a stable sort keeps that order among equal scores.
    std::ranges::stable_sort(ranking, [&](const Player* a, const Player* b) { return score(*a) > score(*b); });
    return ranking;
}

// Compares addresses, so `player` must be the one stored in `players_`, not a copy. By
// `arenaScore`, a newcomer with 1000 beside the six residents comes fifth, between 1080 and 990.
int World::RankOf(const Player& player, const Score& score) const {
    const auto ranking = Ranking(score);
    return static_cast<int>(std::ranges::find(ranking, &player) - ranking.begin()) + 1;
}

Json RankAwards(int first, int second, int third, int others) {
    const auto row = [](const char* rank, int award) { return Json::Object({{"rank", rank}, {"award", award}}); };
    return Json::Array({row("1", first), row("2", second), row("3", third), row("4-10", others)});
}

}  // namespace server
