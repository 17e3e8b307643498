#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "server/profiles.hpp"

namespace server {

/// One command as it came in. A field that is absent reads as empty or 0.
struct Request {
    std::string Text(const std::string& name) const;
    int Int(const std::string& name) const;
    /// A field of numbers joined with "|".
    std::vector<int> Ints(const std::string& name) const;

    /// The query's fields and the form's.
    std::map<std::string, std::string> fields;
    /// Unix seconds.
    int64_t time = 0;
};

/// A number of tries, of which one comes back every few minutes.
class Tries {
public:
    static constexpr int kRestoreSeconds = 600;

    explicit Tries(int most) : most_(most) {}

    int Most() const { return most_; }
    int Left(int64_t now) const;
    /// 0 when all are there.
    int SecondsToNext(int64_t now) const;
    /// Throws when none is left.
    void Spend(int64_t now);

private:
    int most_;
    int64_t fullAt_ = 0;
};

/// A client, or somebody made up for clients to meet.
struct Player {
    /// An arena fight as each of its two fighters remembers it.
    struct Bout {
        int fightId;
        int opponentId;
        /// 0 won, 1 lost, 2 lost and revenge taken.
        int win;
    };

    /// The player as lists show them, with the id under that key.
    Json Row(std::string_view idKey) const;

    int id = 0;
    bool madeUp = false;
    Json profile;

    std::set<int> friends;
    /// Told to the client once more, so that it forgets them.
    std::set<int> formerFriends;
    /// The state of each application, by applicant.
    std::map<int, int> applications;
    std::vector<Json> unsentMails;

    int arenaScore = 1000;
    Tries arenaTries{10};
    std::set<int> beaten;
    int64_t mayRefreshAt = 0;
    std::vector<Bout> record;
    /// The fight that was begun and has no result yet; 0 for none.
    int fightId = 0;
    int opponentId = 0;

    Tries challengeTries{5};
    int challengeRuns = 0;
    int bestWave = 0;
    int bestScore = 0;
};

/// The award table of a ranking. The stand-in shows it and never pays it.
Json RankAwards(int first, int second, int third, int others);

/// Everything the stand-in knows, and its answers. A handler refuses a command by throwing the text to show.
class World {
public:
    World();

    Json Answer(const Request& request);

private:
    using Score = std::function<int(const Player&)>;

    Json Dispatch(Player& me, const Request& request);
    Player& AddPlayer(Json profile);
    Player& PlayerOf(const Request& request);
    /// Both throw for an unknown id, and `Other` for the asker's own.
    Player& PlayerById(int id);
    Player& Other(const Player& me, int id);
    Json UserInfo(const Player& player) const;
    /// The best first; the older player wins a tie.
    std::vector<const Player*> Ranking(const Score& score) const;
    int RankOf(const Player& player, const Score& score) const;
    int ArenaRankOf(const Player& player) const;

    Json Poll(Player& me, const Request& request);
    Json ChatAfter(int id) const;
    void Say(const Player& speaker, int type, const Request& request, const std::string& goodsLink = {});
    Json SendChat(const Player& me, const Request& request);
    Json AnnounceDraw(const Player& me, const Request& request);
    Json ViewGoods(const Request& request) const;

    Json FriendLists(Player& me);
    Json Applications(const Player& me) const;
    Json Search(const Player& me, const std::string& keyword) const;
    Json Apply(Player& me, Player& other);
    Json AnswerApplication(Player& me, const Request& request);
    /// Answers the application of `other`: 1 accepts it, 2 refuses it.
    Json Settle(Player& me, Player& other, int answer);
    Json DeleteFriend(Player& me, Player& other);
    Json GiveLove(Player& me, Player& other, int64_t now);
    Json FightFriends(const Player& me) const;
    Json FightFriendDetails(const Player& me, const Request& request);
    Json FightRanking(const Player& me) const;

    Json ArenaLists(const Player& me, int64_t now) const;
    Json Opponents(const Player& me) const;
    Json RefreshOpponents(Player& me, int64_t now);
    Json BeginArenaFight(Player& me, const Request& request);
    Json EndArenaFight(Player& me, const Request& request);

    Json ChallengeInfo(const Player& me, int64_t now) const;
    Json BeginChallenge(Player& me, int64_t now);
    Json EndChallenge(Player& me, const Request& request);

    std::map<int, Player> players_;
    std::map<std::string, int> idsBySession_;
    /// The newest first.
    std::deque<Json> chat_;
    std::map<int, Json> shownGoods_;
    /// Of chat lines, mails and fights.
    int lastId_ = 0;
};

}  // namespace server
