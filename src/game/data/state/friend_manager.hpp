#pragma once

#include "game/base/base_manager.hpp"
#include "net/commands/social_commands.hpp"

namespace nightreap {

/// The kinds of player list that can be asked for.
struct FriendDataType {
    static constexpr int FRIEND_LIST = 0;
    static constexpr int SEARCH_LIST = 1;
    static constexpr int APPLY_LIST = 2;
    static constexpr int RECOMM_LIST = 3;
};

/// The player's friends, applicants and recommended players, and the friends chosen for the next fight.
class FriendManager : public BaseManager, public engine::Single<FriendManager> {
public:
    /// A friend in a fight runs back to the player from this far away.
    static constexpr float followDistance = 2;
    static constexpr int FRIEND_MAX_COUNT = 50;

    void GetUserList(int type);
    void ApplyAddFriend(int playerId);

    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    void OnServerCallBack(const SCMD15600& reply);
    void UpdateFriendList(const std::vector<Shared<FriendVO>>& list);
    void UpdateFriendApplyList(const std::vector<Shared<FriendVO>>& list);
    void ReSetFriendVOrder();
    /// Negative when `a` is shown first.
    static int SortCompare(const FriendVO& a, const FriendVO& b);

    /// By player id, the highest level first.
    OrderedMap<int, Shared<FriendVO>> friendList;
    OrderedMap<int, Shared<FriendVO>> applyList;
    std::vector<Shared<FriendVO>> recommList;
    std::vector<Shared<PlayerBaseVo>> FightFriends;
    std::vector<int> fightFriendIds;
};

}  // namespace nightreap
