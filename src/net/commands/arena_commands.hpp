#pragma once

#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/social_records.hpp"
#include "game/base/records/task_records.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// `ARENA_CHALLENGE_USER`: the opponent and, for a revenge, the id of the lost fight.
struct CCMD49002 final : BaseCommand {
    explicit CCMD49002(int uid = 0, int fid = 0) : uid(uid), fid(fid) {}
    FormFields paramData() const override { return Form({{"uid", uid}, {"fid", fid}}); }

    int uid;
    int fid;
    int goods_id = 0;
};

/// The opponent (empty when the reply has none) and the id of the fight.
struct SCMD49002 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    Shared<PlayerBaseVo> userInfo = Make<PlayerBaseVo>();
    int arena_id = 0;
};

/// The arena's lists and the player's standing.
struct SCMD49003 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<Shared<FriendVO>> challengeList;
    std::vector<Shared<FriendVO>> rankList;
    std::vector<Shared<FriendVO>> fightList;
    std::vector<Shared<ArenaRankAwardVO>> areanRankAwardList;
    /// Minutes.
    int fightTime = 0;
    /// Seconds until the challenge list may be refreshed.
    int freshTime = 0;
    int challenge_num = 0;
    int challenge_time = 0;
    int arena_score = 0;
    int arena_rank = 0;
    int honour = 0;
};

/// `ARENA_SUBMIT_RESULT`: the fight's id and its result, joined with "|".
struct CCMD49004 final : BaseCommand {
    explicit CCMD49004(std::string result = {}) : result(std::move(result)) {}
    FormFields paramData() const override { return Form({{"result", result}}); }

    std::string result;
};

/// What an arena fight brought.
struct SCMD49004 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int result = 0;
    int getScore = 0;
    int getHonour = 0;
    int getScore1 = 0;
    int getHonour1 = 0;
    int arena_score = 0;
    int arena_rank = 0;
    int honour = 0;
};

/// `CHALLENGE_SUBMIT`: the wave reached, the best kill streak and the kills, joined with "|".
struct CCMD59003 final : BaseCommand {
    explicit CCMD59003(std::string result = {}) : result(std::move(result)) {}
    FormFields paramData() const override { return Form({{"result", result}}); }

    std::string result;
};

/// The wave challenge's ranking, awards and tasks, and the player's standing.
struct SCMD59001 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<Shared<ChallengeRankVO>> challengeRankList;
    std::vector<Shared<ChallengeRankAwardVO>> challengeRankAwardList;
    Shared<PlayerChallengeInfoVO> playerChallengeInfoVO;
    std::vector<Shared<TaskVO>> challengeTaskList;
    int score = 0;
};

}  // namespace nightreap
