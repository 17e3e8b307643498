/*
 * Runs the arena, where players fight for a shared stake of score. BeginArenaFight spends a try
 * and leaves the fight's id and opponent on the player, and EndArenaFight accepts one result for
 * that id and then clears it. Scores, the beaten set and both players' records change only at the
 * end, while a bout to avenge is marked when the new fight begins. ArenaLists gathers all of this
 * into the reply that the client shows.
 */
#include <algorithm>

#include "engine/core/error.hpp"
#include "server/world.hpp"

namespace server {
namespace {

constexpr int kFightMinutes = 3;
constexpr int kRefreshSeconds = 60;
constexpr int kWon = 1;
constexpr int kStake = 20;
constexpr int kWinnersHonour = 10;
constexpr int kLosersHonour = 2;

constexpr int kWonIt = 0;
constexpr int kToAvenge = 1;
constexpr int kAvenged = 2;

Json TriesOf(const Player& me, int64_t now) {
    return Json::Object(
        {{"challenge_num", me.arenaTries.Left(now)}, {"challenge_time", me.arenaTries.SecondsToNext(now)}});
}

}  // namespace

int World::ArenaRankOf(const Player& player) const { return RankOf(player, &Player::arenaScore); }

// A status of 1 marks an opponent beaten since the last refresh, which empties that set.
Json World::Opponents(const Player& me) const {
    const Json opponents = Json::Array();
    for (const Player* player : Ranking(&Player::arenaScore)) {
        if (player == &me) continue;
        const Json row = player->Row("id");
        row.Set("status", me.beaten.contains(player->id) ? 1 : 0);
        opponents.Add(row);
    }
    return opponents;
}

Json World::ArenaLists(const Player& me, int64_t now) const {
    const Json ranking = Json::Array();
    for (const Player* player : Ranking(&Player::arenaScore)) ranking.Add(player->Row("id"));
    const Json fights = Json::Array();
    for (const Player::Bout& bout : me.record) {
        const Json row = players_.at(bout.opponentId).Row("player_id");
        row.Set("fid", bout.fightId);
        row.Set("win", bout.win);
        fights.Add(row);
    }

    const Json reply = TriesOf(me, now);
    reply.Set("challengeList", Opponents(me));
    reply.Set("rankList", ranking);
    reply.Set("fightList", fights);
    reply.Set("arena_rank_award", RankAwards(5000, 3000, 2000, 1000));
    reply.Set("fightTime", kFightMinutes);
    // Sent as the seconds still to wait, so a moment already past becomes 0 and not a negative
    // number.
    reply.Set("fresh_time", std::max<int64_t>(me.mayRefreshAt - now, 0));
    reply.Set("arena_score", me.arenaScore);
    reply.Set("arena_rank", ArenaRankOf(me));
    return reply;
}

Json World::RefreshOpponents(Player& me, int64_t now) {
    me.beaten.clear();
    me.mayRefreshAt = now + kRefreshSeconds;
    return ArenaLists(me, now);
}

Json World::BeginArenaFight(Player& me, const Request& request) {
    const Player& opponent = Other(me, request.Int("uid"));
    me.arenaTries.Spend(request.time);
    me.fightId = ++lastId_;
    me.opponentId = opponent.id;
    // "fid" names the earlier bout that this fight avenges. Beginning the fight is enough to mark
    // it, whatever the result, and only a bout still waiting for revenge changes.
    for (Player::Bout& bout : me.record) {
        if (bout.fightId == request.Int("fid") && bout.win == kToAvenge) bout.win = kAvenged;
    }

    const Json reply = TriesOf(me, request.time);
    reply.Set("id", me.fightId);
    reply.Set("userinfo", UserInfo(opponent));
    return reply;
}

Json World::EndArenaFight(Player& me, const Request& request) {
    const std::vector<int> report = request.Ints("result");
    // No fight has the id 0, so it stands for none open; without its own test, a report of 0 would
    // match it.
    if (report.size() != 2 || me.fightId == 0 || report[0] != me.fightId) throw engine::Error("That fight is over.");
    const bool won = report[1] == kWon;
    const int gain = won ? kStake : 0;

    Player& opponent = players_.at(me.opponentId);
    // Both keep it, so that the one who lost may take revenge, whoever began it.
    me.record.push_back({me.fightId, opponent.id, won ? kWonIt : kToAvenge});
    // The id is read for the player's own record first and taken away here, so sending the same
    // result again is refused.
    opponent.record.push_back({std::exchange(me.fightId, 0), me.id, won ? kToAvenge : kWonIt});
    // A win moves 20 points across: 100 against 50 becomes 120 against 30. A lost fight moves
    // none. The rank in the reply is worked out after this, so it reflects the new scores.
    opponent.arenaScore -= gain;
    me.arenaScore += gain;
    if (won) me.beaten.insert(opponent.id);
    return Json::Object({{"result", report[1]},
                         {"score", gain},
                         {"honour", won ? kWinnersHonour : kLosersHonour},
                         {"arena_score", me.arenaScore},
                         {"arena_rank", ArenaRankOf(me)}});
}

}  // namespace server
