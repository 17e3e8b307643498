/*
 * Turns the arena and wave-challenge replies from JSON into typed fields and lists. Each PaseData
 * wraps the reply in a ReplyObject, copies the top-level numbers itself and hands each list to a
 * small reader that builds one record per row. The player readers build on one another:
 * ReadOpponent extends ReadRankedPlayer, which like ReadPastFight starts from ReadPortrayedPlayer
 * and names the key that holds the player's id.
 */
#include "net/commands/arena_commands.hpp"

#include "net/reply/player_sections.hpp"

namespace nightreap {

namespace {

FriendVO ReadRankedPlayer(const ReplyObject& from) { return ReadPortrayedPlayer(from, "id"); }

FriendVO ReadOpponent(const ReplyObject& from) {
    FriendVO opponent = ReadRankedPlayer(from);
    opponent.state = from.Int("status");
    return opponent;
}

FriendVO ReadPastFight(const ReplyObject& from) {
    FriendVO fight = ReadPortrayedPlayer(from, "player_id");
    // Set after the player part is read, so id names the fight here and not the player.
    fight.id = from.Int("fid");
    fight.win = from.Int("win");
    return fight;
}

// Serves both award types, which must be aggregates that declare rank before award for these
// initialisers to compile.
template <class Award>
Award ReadRankAward(const ReplyObject& from) {
    return {.rank = from.Text("rank"), .award = from.Text("award")};
}

ChallengeRankVO ReadChallengeRank(const ReplyObject& from) {
    // The "vip" number is reduced to a flag: 3 gives true, 0 gives false.
    return {.player_id = from.Int("player_id"),
            .isVip = from.Int("vip") > 0,
            .nickname = from.Text("nickname"),
            .sex = from.Int("sex"),
            .level = from.Int("level"),
            .wave = from.Int("wave")};
}

PlayerChallengeInfoVO ReadStanding(const ReplyObject& from) {
    return {.left_times = from.Int("left_times"),
            .sum_times = from.Int("sum_times"),
            .wave = from.Int("wave"),
            .score = from.Int("score"),
            .total_times = from.Int("total_times"),
            .restore_time = from.Int("restore_time"),
            .last_time = from.Int("last_time"),
            .rank = from.Int("rank")};
}

TaskVO ReadChallengeTask(const ReplyObject& from) {
    return {.title = from.Text("title"), .award = from.Text("award"), .id = from.Int("id")};
}

}  // namespace

void SCMD49002::PaseData(const engine::Json& data) {
    userInfo = PaseUserInfo(data);
    arena_id = ReplyObject(data).OptionalInt("id");
}

void SCMD49003::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    challengeList = from.List("challengeList", ReadOpponent);
    rankList = from.List("rankList", ReadRankedPlayer);
    fightList = from.List("fightList", ReadPastFight);
    areanRankAwardList = from.List("arena_rank_award", ReadRankAward<ArenaRankAwardVO>);
    fightTime = from.OptionalInt("fightTime");
    freshTime = from.OptionalInt("fresh_time");
    arena_score = from.OptionalInt("arena_score");
    arena_rank = from.OptionalInt("arena_rank");
    honour = from.OptionalInt("honour");
}

void SCMD49004::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    result = from.OptionalInt("result");
    getScore = from.OptionalInt("score");
    // One key fills both members, so a reply with honour 20 leaves both at 20.
    getHonour = honour = from.OptionalInt("honour");
    getScore1 = from.OptionalInt("score1");
    getHonour1 = from.OptionalInt("honour1");
    arena_score = from.OptionalInt("arena_score");
    arena_rank = from.OptionalInt("arena_rank");
}

void SCMD59001::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    score = from.OptionalInt("score");
    // Without this object only score changes; the lists and the standing keep what they held.
    if (!from.Has("challengeInfo")) return;

    const ReplyObject info = from.Object("challengeInfo");
    challengeRankList = info.List("week_rank", ReadChallengeRank);
    challengeRankAwardList = info.List("challeng_rank_award", ReadRankAward<ChallengeRankAwardVO>);
    // The member has no initial object, so in a fresh command it stays empty when the reply lacks
    // a standing.
    if (info.Has("player_challenge")) {
        playerChallengeInfoVO = Make<PlayerChallengeInfoVO>(ReadStanding(info.Object("player_challenge")));
    }
    if (info.Has("player_challenge_task")) {
        challengeTaskList = info.Object("player_challenge_task").List("new", ReadChallengeTask);
    }
}

}  // namespace nightreap
