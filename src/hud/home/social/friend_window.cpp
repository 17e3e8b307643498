/*
 * Switches between four panels of players and refills them as server replies arrive. Each list
 * goes through Fill, which points listView and listContent at the panel being filled; ClearList,
 * AddFriendItem and the layout then work on that panel. Friends and applicants are read from
 * FriendManager, whereas search results come straight from the reply. After replies that may
 * change the applications, SetNotice updates the dot on their tab. The handlers for row buttons
 * share selFriendItem, which a change of tab clears.
 */
#include "hud/home/social/friend_window.hpp"

#include "game/data/state/friend_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/main_info_window.hpp"
#include "hud/home/hub/notice_item.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

REGISTER_COMPONENT(FriendWindow);

void FriendWindow::Initialize() {
    SetTabCaption(btnFriendList, "LABLE_175");
    SetTabCaption(btnSearchFriend, "LABLE_177");
    SetTabCaption(btnAppList, "LABLE_179");
    SetTabCaption(btnRecommList, "LABLE_181");
    SetCaptions(friendList, {{"btnChallenge/labSel", "LABLE_173"}, {"btnDelete/labSel", "LABLE_174"}});
    SetCaptions(
        searchList,
        {{"btnAdd/labSel", "LABLE_183"}, {"Input/Label", "LABLE_184"}, {"Input/btnSearch/labSel", "LABLE_185"}});

    using namespace NetWorkCMD;
    // These three commands share one handler, which tells the replies apart by the type inside the
    // data.
    for (const int cmd : {GET_FRIDND_LIST, SEARCH_USER_FRIDND, APPLY_ADD_FRIDND}) {
        OnReply(cmd, &FriendWindow::OnServerCallBack);
    }
    OnReply(GET_NOTICE_MESSAGE, &FriendWindow::OnNotices);
    OnReply(HANLD_FRIDND_APPLY, &FriendWindow::OnApplicationsAnswered);
    OnReply(DELETE_FRIDND, &FriendWindow::OnFriendDeleted);

    ui::OnClick(btnSearch, {this, &FriendWindow::OnSerachClick});
    ui::OnClick(btnAddFriend, {this, &FriendWindow::OnAddFriendClick});
    ui::OnClick(btnDeleteFriend, {this, &FriendWindow::OnDeleteFriendClick});
    mTitleInfo = {TitleType::None, TitleType::Love, TitleType::FriendNum};
    InitTab(tabsArr);
}

// The friends tab is brought to the front before the list is requested; its rows are built when
// the reply reaches OnServerCallBack.
void FriendWindow::OnStart() {
    OnTabClick(btnFriendList);
    FriendManager::Instance().GetUserList(FriendDataType::FRIEND_LIST);
    SetNotice();
    BaseWindow::OnStart();
}

void FriendWindow::SetNotice() {
    ui::At<NoticeItem>(btnAppList).SetIsNotice(NoticeManager::Instance().ChecFriendNotice());
}

void FriendWindow::OnTabClick(Ref<Node> button) {
    if (!SwitchTab(button)) return;
    // A confirmation left open from the former tab then does nothing, since OnRequestDeleteFriend
    // and OnRefuseAdd return when no player is selected.
    selFriendItem = nullptr;
    const Ref<Node> front = PanelInFront();
    for (const Ref<Node>& panel : {friendList, searchList, applyList, recommList}) ui::Show(panel, panel == front);
    // A reply may have filled a panel other than the one in front and left the list pointers
    // there, so they are set again before anything below uses them.
    UseListOf(front);
    if (front == applyList) ShowApplyList();
    if (front == recommList) ShowRecommFriendList();
    // Rows that were built while their panel was hidden have not been laid out.
    LayOutRows(listContent);
    ui::BringForward(listView);
}

// The friends panel is the fallback for a tab that matches none of the other three.
Ref<Node> FriendWindow::PanelInFront() const {
    if (curSelTab == btnSearchFriend) return searchList;
    if (curSelTab == btnAppList) return applyList;
    return curSelTab == btnRecommList ? recommList : friendList;
}

void FriendWindow::UseListOf(Ref<Node> panel) {
    listView = ui::At<ui::ScrollView>(panel, "ListView");
    listContent = panel->At("ListView/ListContent");
}

// Replaces all rows of a panel, which need not be the visible one. The pointers stay on that panel
// afterwards, so code that runs next and uses listView or listContent acts on it. The empty note
// is shown just when there are no players.
void FriendWindow::Fill(Ref<Node> panel, FriendItem::Kind type, const Players& players) {
    UseListOf(panel);
    ClearList();
    for (const Shared<FriendVO>& player : players) AddFriendItem(type, player);
    LayOutRows(listContent);
    ui::ShowAt(panel, "emptyNote", players.empty());
}

void FriendWindow::ClearList() { ClearRows(listContent); }

void FriendWindow::ShowFriendList() {
    Fill(friendList, FriendItem::Kind::Friend, FriendManager::Instance().friendList.Values());
    // The title bar counts the friends, but redraws by itself only for a new player record.
    if (const Ref<MainInfoWindow> titleBar = Node::FindComponent<MainInfoWindow>()) titleBar->OnMainRoleInfoUpdate();
}

void FriendWindow::ShowSearchList(const Players& userList) {
    Fill(PanelInFront(), FriendItem::Kind::SearchResult, userList);
    // Relies on Fill having just pointed listView at the panel with the results, so that new
    // results are seen from the start.
    listView->ResetPosition();
}

void FriendWindow::FillApplyList() {
    Fill(applyList, FriendItem::Kind::Applicant, FriendManager::Instance().applyList.Values());
}

void FriendWindow::ShowApplyList() {
    FillApplyList();
    // Without a pending notice there is nothing to report, so opening the tab again sends no
    // further request.
    if (!NoticeManager::Instance().ChecFriendNotice()) return;
    // Told by the window on its own, so it does not wait behind a failed request.
    NetManager::Instance().SendPoll(NetWorkCMD::HANLD_FRIDND_APPLY, Make<CCMD15603>(kSeen));
}

void FriendWindow::ShowRecommFriendList() {
    Fill(recommList, FriendItem::Kind::Applicant, FriendManager::Instance().recommList);
}

// A reply of any other type rebuilds no list and just refreshes the dot.
void FriendWindow::OnServerCallBack(const SCMD15600& data) {
    if (data.type == FriendDataType::FRIEND_LIST) ShowFriendList();
    if (data.type == FriendDataType::SEARCH_LIST) ShowSearchList(data.userList);
    // Asking one who has asked answers their application, so the dot may have nothing left to point at.
    SetNotice();
}

void FriendWindow::OnNotices(const BaseCommand& reply) {
    if (reply.friendApplyList.empty()) return;
    SetNotice();
    // With the applications tab in front, the player sees the new ones at once, so they are also
    // reported as seen.
    if (curSelTab == btnAppList) ShowApplyList();
}

void FriendWindow::OnApplicationsAnswered() {
    // Not `ShowApplyList`: a server that leaves them unseen would be told again without end.
    FillApplyList();
    // An accepted applicant may now be a friend, so both lists are rebuilt. The list pointers end
    // on the friends panel, even if the applications tab is in front.
    ShowFriendList();
    SetNotice();
}

void FriendWindow::OnFriendDeleted() {
    // The handler gets no data from the reply, so the id comes from the request. Taking it out
    // with exchange means that after 42 is removed, a further reply finds no id and removes
    // nothing.
    if (const std::optional<int> id = std::exchange(deletedId_, {})) FriendManager::Instance().friendList.Remove(*id);
    ShowFriendList();
}

void FriendWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnFriendList", btnFriendList);
    field("btnSearchFriend", btnSearchFriend);
    field("btnAppList", btnAppList);
    field("btnRecommList", btnRecommList);
    field("tabsArr", tabsArr);
    field("friendList", friendList);
    field("searchList", searchList);
    field("applyList", applyList);
    field("recommList", recommList);
    field("txtKeyWord", txtKeyWord);
    field("btnSearch", btnSearch);
    field("btnAddFriend", btnAddFriend);
    field("btnDeleteFriend", btnDeleteFriend);
}

}  // namespace nightreap
