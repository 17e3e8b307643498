#pragma once

#include <cstdint>
#include <string>

namespace nightreap {

/// A friend, an applicant or a recommended player.
struct FriendVO {
    bool isVip() const { return vipLevel > 0; }

    int id = 0;
    int player_id = 0;
    int vipLevel = 0;
    std::string nickname;
    int sex = 0;
    int level = 0;
    int arena_score = 0;
    int win = 0;
    int state = 0;
    int64_t flight_time = 0;  ///< The last fight, in Unix seconds.
};

struct MailVO {
    int id = 0;
    int type = 0;
    std::string title;
    std::string content;
    std::string award;
    int state = 0;
    int64_t sendtime = 0;  ///< In Unix seconds.
};

/// One line of the scrolling notices.
struct NoticeVO {
    int id = 0;
    int type = 0;
    std::string content;
    std::string goodsinfo;
};

/// What a span of arena ranks wins.
struct ArenaRankAwardVO {
    std::string rank;
    std::string award;
};

/// What a span of wave-challenge ranks wins.
struct ChallengeRankAwardVO {
    std::string rank;
    std::string award;
};

/// One entry of the wave-challenge ranking.
struct ChallengeRankVO {
    int player_id = 0;
    bool isVip = false;
    std::string nickname;
    int sex = 0;
    int level = 0;
    int wave = 0;
};

/// Where the player stands in the wave challenge.
struct PlayerChallengeInfoVO {
    int left_times = 0;
    int sum_times = 0;
    int wave = 0;
    int score = 0;
    int total_times = 0;
    int restore_time = 0;
    int last_time = 0;
    int rank = 0;
};

/// One skill of the bless ring.
struct RingSkillVO {
    int typeId = 0;
    std::string typeStr;
    int lv = 0;
    std::string info;
};

}  // namespace nightreap
