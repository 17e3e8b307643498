#pragma once

#include "game/base/base_manager.hpp"
#include "net/commands/arena_commands.hpp"

namespace nightreap {

/// The wave challenge's ranking, awards and tasks, and the player's standing.
class ChallengeManager : public BaseManager, public engine::Single<ChallengeManager> {
public:
    /// Takes what the reply has and keeps the rest.
    void UpdateChallengeInfo(const SCMD59001& reply);

    std::vector<Shared<ChallengeRankVO>> challengeRankList;
    std::vector<Shared<ChallengeRankAwardVO>> challengeRankAwardList;
    Shared<PlayerChallengeInfoVO> playerChallengeInfoVO = Make<PlayerChallengeInfoVO>();
    std::vector<Shared<TaskVO>> challengeTaskList;
    /// Makes the home scene open the challenge window again.
    bool isBack = false;
};

}  // namespace nightreap
