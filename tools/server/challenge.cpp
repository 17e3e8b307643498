/*
 * Keeps each player's challenge runs, best wave and best score. BeginChallenge spends a try and
 * counts the run, EndChallenge turns a reported result into a score, and ChallengeInfo reports the
 * standing together with the ranking by best wave.
 */
#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "server/world.hpp"

namespace server {
namespace {

constexpr double kPointsPerWave = 100;
constexpr double kPointsPerStreakKill = 5;

}  // namespace

Json World::ChallengeInfo(const Player& me, int64_t now) const {
    const Json ranking = Json::Array();
    for (const Player* player : Ranking(&Player::bestWave)) {
        // Players with no wave yet end the list, which relies on the ranking running from the
        // highest wave down. Such a player's own rank is sent as 0.
        if (player->bestWave == 0) break;
        const Json row = player->Row("player_id");
        row.Set("wave", player->bestWave);
        ranking.Add(row);
    }
    const Json standing = Json::Object({{"left_times", me.challengeTries.Left(now)},
                                        {"total_times", me.challengeTries.Most()},
                                        {"sum_times", me.challengeRuns},
                                        {"last_time", me.challengeTries.SecondsToNext(now)},
                                        {"restore_time", Tries::kRestoreSeconds},
                                        {"wave", me.bestWave},
                                        {"score", me.bestScore},
                                        {"rank", me.bestWave == 0 ? 0 : RankOf(me, &Player::bestWave)}});
    const Json info = Json::Object({{"week_rank", ranking},
                                    {"challeng_rank_award", RankAwards(300, 200, 100, 50)},
                                    {"player_challenge", standing}});
    return Json::Object({{"challengeInfo", info}});
}

Json World::BeginChallenge(Player& me, int64_t now) {
    me.challengeTries.Spend(now);
    ++me.challengeRuns;
    return Json::Object();
}

Json World::EndChallenge(Player& me, const Request& request) {
    const std::vector<int> report = request.Ints("result");
    if (report.size() != 3) throw engine::Error("That is no result of a challenge.");
    const int wave = report[0];
    // Wave 12 with 30 streak kills and 7 further points gives 1200 + 150 + 7 = 1357.
    const int score = engine::ToInt(wave * kPointsPerWave + report[1] * kPointsPerStreakKill + report[2]);
    // The two bests are kept apart, so they may come from different runs.
    me.bestWave = std::max(me.bestWave, wave);
    me.bestScore = std::max(me.bestScore, score);

    const Json reply = ChallengeInfo(me, request.time);
    // This is the score of the run just ended; the best one is inside "player_challenge".
    reply.Set("score", score);
    return reply;
}

}  // namespace server
