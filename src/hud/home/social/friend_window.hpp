#pragma once

#include <optional>

#include "hud/core/base_window.hpp"
#include "hud/home/social/friend_item.hpp"

namespace nightreap {

struct SCMD15600;

/// The player's friends, the search for more, those who have applied and those whom the server recommends.
class FriendWindow final : public BaseWindow {
public:
    using Players = std::vector<Shared<FriendVO>>;

    void Initialize() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> button) override;
    void OnServerCallBack(const SCMD15600& data);

    void ShowFriendList();
    /// Fills the panel of the tab in front.
    void ShowSearchList(const Players& userList);
    /// Also tells the server when an application is seen for the first time.
    void ShowApplyList();
    void ShowRecommFriendList();
    /// These two act on the list that is being filled.
    void ClearList();
    void AddFriendItem(FriendItem::Kind type, const Shared<FriendVO>& friendVO);
    void SetNotice();

    /// Each takes a row or a button in one.
    void OnSelItem(Ref<Node> row);
    void OnShowUserInfo(Ref<Node> button) { OnSelItem(button); }
    void OnChallengUserInfo(Ref<Node> button) { OnSelItem(button); }
    void OnAddFriendClick(Ref<Node> button);
    void OnDeleteFriendClick(Ref<Node> button);
    void OnAgreedAddClick(Ref<Node> button);
    void OnRefuseAddClick(Ref<Node> button);
    void OnGiveFriendLove(Ref<Node> button);

    void OnSerachClick();
    void OnRequestDeleteFriend();
    void OnRefuseAdd();

    void Describe(engine::Fields& field) override;

private:
    /// The values of `HANLD_FRIDND_APPLY`'s type.
    enum Answer { kSeen, kAgree, kRefuse };

    Ref<Node> PanelInFront() const;
    void UseListOf(Ref<Node> panel);
    void Fill(Ref<Node> panel, FriendItem::Kind type, const Players& players);
    void FillApplyList();
    /// Says whether the node lies in a row, whose player is then the selected one.
    bool Select(Ref<Node> inRow);

    void OnNotices(const BaseCommand& reply);
    void OnApplicationsAnswered();
    void OnFriendDeleted();

    Ref<Node> btnFriendList;
    Ref<Node> btnSearchFriend;
    Ref<Node> btnAppList;
    Ref<Node> btnRecommList;
    std::vector<Ref<Node>> tabsArr;
    Ref<Node> friendList;
    Ref<Node> searchList;
    Ref<Node> applyList;
    Ref<Node> recommList;
    Ref<ui::TextField> txtKeyWord;
    Ref<Node> btnSearch;
    Ref<Node> btnAddFriend;
    Ref<Node> btnDeleteFriend;

    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    /// The player rather than the row, which a poll may rebuild while a confirmation is up.
    Shared<FriendVO> selFriendItem;
    /// Whose removal the server was last asked for.
    std::optional<int> deletedId_;
};

}  // namespace nightreap
