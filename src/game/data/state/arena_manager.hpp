#pragma once

#include "game/base/base_manager.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/social_records.hpp"

namespace nightreap {

/// The arena window's lists.
struct ArenaDataType {
    static constexpr int CHALLENGE_LIST = 0;
    static constexpr int RANK_LIST = 1;
    static constexpr int FIGHT_LIST = 2;
};

/// How a fight ended for the player.
struct ArenaResult {
    static constexpr int TIMED_OUT = 0;
    static constexpr int WON = 1;
    static constexpr int LOST = 2;
};

/// What the arena's window, its scene and the home scene share.
class ArenaManager : public BaseManager, public engine::Single<ArenaManager> {
public:
    void GetArenaRank();
    void FreshChallengeList();

    std::vector<Shared<ArenaRankAwardVO>> arenaRankAwardList;
    /// The opponent.
    Shared<PlayerBaseVo> OtherPlayerBaseVO;
    /// The challenges left, and the time until one comes back.
    int challenge_num = 0;
    int challenge_time = 0;
    /// Whether a reply has said how many challenges are left; until then there is nothing to show.
    bool isChallengeNumKnown = false;
    int arena_rank = 0;
    /// The length of a fight in minutes.
    int fightTime = 5;
    /// Seconds until the challenge list may be refreshed.
    int freshTime = 0;
    int arena_Id = 0;
    /// An `ArenaResult`.
    int arena_result = 0;
    /// Makes the home scene open the arena window again.
    bool isBack = false;
};

}  // namespace nightreap
