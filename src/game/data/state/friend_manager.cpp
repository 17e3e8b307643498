/*
 * Requests player lists and applies the replies to the stored ones. Recommended players are
 * replaced as a whole, while friends and applicants are merged by player id, so entries that a
 * reply leaves out stay. Friends are sorted again after each merge.
 */
#include "game/data/state/friend_manager.hpp"

#include "game/data/state/display_order.hpp"

namespace nightreap {

namespace {

// State 1 depends on the list it arrives in: among friends it removes the entry, among applicants
// it marks an accepted request.
constexpr int kNoLongerFriend = 1;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;

}  // namespace

void FriendManager::GetUserList(int type) { SendDataToServer(NetWorkCMD::GET_FRIDND_LIST, Make<CCMD15600>(type)); }

void FriendManager::ApplyAddFriend(int playerId) {
    SendDataToServer(NetWorkCMD::APPLY_ADD_FRIDND, Make<CCMD15602>(playerId));
}

void FriendManager::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    // Every command in this range, both ends included, must carry an SCMD15600, because the data
    // is cast without a further check.
    if (cmd >= NetWorkCMD::GET_FRIDND_LIST && cmd <= NetWorkCMD::APPLY_ADD_FRIDND)
        OnServerCallBack(*data.As<SCMD15600>());
}

void FriendManager::OnServerCallBack(const SCMD15600& reply) {
    if (reply.type == FriendDataType::RECOMM_LIST) recommList = reply.userList;
    if (reply.type == FriendDataType::FRIEND_LIST) UpdateFriendList(reply.userList);
}

void FriendManager::UpdateFriendList(const std::vector<Shared<FriendVO>>& list) {
    for (const auto& entry : list) {
        if (entry->state == kNoLongerFriend) {
            friendList.Remove(entry->player_id);
        } else {
            friendList.Set(entry->player_id, entry);
        }
    }
    ReSetFriendVOrder();
}

void FriendManager::UpdateFriendApplyList(const std::vector<Shared<FriendVO>>& list) {
    for (const auto& entry : list) {
        const bool answered = entry->state == kAccepted || entry->state == kRefused;
        if (answered && applyList.Contains(entry->player_id)) {
            applyList.Remove(entry->player_id);
        } else {
            applyList.Set(entry->player_id, entry);
        }
    }
}

void FriendManager::ReSetFriendVOrder() { SortForDisplay(friendList, SortCompare, &FriendVO::player_id); }

// The levels are compared the other way round to put the higher first: for a at 30 and b at 12, 12
// <=> 30 gives -1, so a leads.
int FriendManager::SortCompare(const FriendVO& a, const FriendVO& b) { return SignOf(b.level <=> a.level); }

}  // namespace nightreap
