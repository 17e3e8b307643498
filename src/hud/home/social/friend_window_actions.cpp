// What the buttons of the friends window and of its rows do.
#include "engine/text/text.hpp"
#include "game/data/state/friend_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/social/friend_window.hpp"
#include "hud/home/social/user_info_window.hpp"

namespace nightreap {

// Adds to whichever list UseListOf chose last, so Fill must have run that first. A tap on the row
// itself opens the profile; the buttons get handlers by kind, because btnViewInfo and btnGive
// change their meaning with it.
void FriendWindow::AddFriendItem(FriendItem::Kind type, const Shared<FriendVO>& friendVO) {
    FriendItem& row = ui::At<FriendItem>(AddRow(listContent, "FriendItem", {this, &FriendWindow::OnSelItem}));
    row.SetDate(friendVO, type);
    switch (type) {
        case FriendItem::Kind::Friend:
            ui::OnClick(row.btnViewInfo, {this, &FriendWindow::OnDeleteFriendClick});
            ui::OnClick(row.btnGive, {this, &FriendWindow::OnGiveFriendLove});
            break;
        case FriendItem::Kind::Applicant:
            ui::OnClick(row.btnViewInfo, {this, &FriendWindow::OnAgreedAddClick});
            ui::OnClick(row.btnGive, {this, &FriendWindow::OnRefuseAddClick});
            break;
        case FriendItem::Kind::SearchResult:
        // SetDate hides btnViewInfo for a Stranger, so the handler given to it here matters for
        // search results alone.
        case FriendItem::Kind::Stranger:
            ui::OnClick(row.btnViewInfo, {this, &FriendWindow::OnShowUserInfo});
            ui::OnClick(row.btnAdd, {this, &FriendWindow::OnAddFriendClick});
            break;
    }
}

// Climbs from the tapped node to the FriendItem that holds it and keeps that row's player. If
// there is none, the former selection stays, so callers must check the result before they use
// selFriendItem.
bool FriendWindow::Select(Ref<Node> inRow) {
    const Ref<FriendItem> row = inRow->GetInParents<FriendItem>();
    if (row) selFriendItem = row->friendVO;
    return bool(row);
}

void FriendWindow::OnSelItem(Ref<Node> row) {
    if (Select(row)) UserInfoWindow::Open(selFriendItem->player_id);
}

void FriendWindow::OnAddFriendClick(Ref<Node> button) {
    if (Select(button)) FriendManager::Instance().ApplyAddFriend(selFriendItem->player_id);
}

void FriendWindow::OnGiveFriendLove(Ref<Node> button) {
    if (Select(button)) SendDataToServer(NetWorkCMD::GIVE_FRIDND_LOVE, Make<CCMD15605>(selFriendItem->player_id));
}

// The confirmation carries no player of its own. OnRequestDeleteFriend takes whoever is selected
// at the moment of the answer.
void FriendWindow::OnDeleteFriendClick(Ref<Node> button) {
    if (Select(button)) AlertConfirm(TextOf("DELETE_FRIEND_CONFIRM"), {this, &FriendWindow::OnRequestDeleteFriend});
}

void FriendWindow::OnRequestDeleteFriend() {
    if (!selFriendItem) return;
    // Kept because OnFriendDeleted has to know whom to remove from the local list once the server
    // has answered.
    deletedId_ = selFriendItem->player_id;
    SendDataToServer(NetWorkCMD::DELETE_FRIDND, Make<CCMD15604>(*deletedId_));
}

// Agreeing is sent at once, while refusing goes through a confirmation first. The row stays until
// OnApplicationsAnswered rebuilds the list.
void FriendWindow::OnAgreedAddClick(Ref<Node> button) {
    if (!Select(button)) return;
    SendDataToServer(NetWorkCMD::HANLD_FRIDND_APPLY, Make<CCMD15603>(kAgree, selFriendItem->player_id));
}

void FriendWindow::OnRefuseAddClick(Ref<Node> button) {
    if (Select(button)) AlertConfirm(TextOf("REFUSE_FRIEND_CONFIRM"), {this, &FriendWindow::OnRefuseAdd});
}

// The selection is checked again here, as a change of tab may have cleared it since the question
// was asked.
void FriendWindow::OnRefuseAdd() {
    if (!selFriendItem) return;
    SendDataToServer(NetWorkCMD::HANLD_FRIDND_APPLY, Make<CCMD15603>(kRefuse, selFriendItem->player_id));
}

void FriendWindow::OnSerachClick() {
    const std::string keyword = engine::Trim(txtKeyWord->value());
    // A keyword of nothing but blanks is empty after trimming and sends no search.
    if (!keyword.empty()) SendDataToServer(NetWorkCMD::SEARCH_USER_FRIDND, Make<CCMD15601>(keyword));
}

}  // namespace nightreap
