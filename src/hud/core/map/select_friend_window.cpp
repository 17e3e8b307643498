#include "hud/core/map/select_friend_window.hpp"

#include "hud/core/window_kit.hpp"
#include "net/commands/social_commands.hpp"

namespace nightreap {

REGISTER_COMPONENT(SelectFriendWindow);

void SelectFriendWindow::OnStart() {
    ui::Show(friendList);
    listView = ui::At<ui::ScrollView>(friendList, "ListView");
    listContent = friendList->At("ListView/ListContent");
    SetCaption(labMessage, "NO_FRIEND");
    SetCaptions(*this, {{"Anchor/offset/Anchor_TOP/offset/Label", "LABLE_91"}});
    OnReply(NetWorkCMD::GET_FIGHT_FRIEND, &SelectFriendWindow::ShowFriends);
    SendDataToServer(NetWorkCMD::GET_FIGHT_FRIEND);
    BaseWindow::OnStart();
    ui::BringForward(*this);
}

void SelectFriendWindow::EachFrame() {
    if (Host().Layer() != LayerType::LayerGUI) Host().SetLayerOfTree(LayerType::LayerGUI);
}

void SelectFriendWindow::ShowFriends(const SCMD15600& reply) {
    const auto fill = [this](Node& row, const Shared<FriendVO>& player) {
        ShowRankedPlayer(row, {player->player_id, player->nickname, player->sex, player->level, player->isVip()});
        ui::OnClick(row, {this, [this, player](Ref<Node> tapped) { Toggle(*tapped, player); }});
    };
    RebuildRows(listContent, "FightFriendItem", reply.userList, fill);
    listView->ResetPosition();
    ui::Show(labMessage, reply.userList.empty());
    selFriendVOList.clear();
    OnSelectFriendDelegateEvent(selFriendVOList);
}

void SelectFriendWindow::Toggle(Node& row, const Shared<FriendVO>& player) {
    const bool isTaken = std::erase(selFriendVOList, player) == 0;
    if (isTaken) {
        if (selFriendVOList.size() >= kMostFriends) return AlertMessageTip(TextOf("FIGHT_FRIENDS_FULL"));
        selFriendVOList.push_back(player);
    }
    ui::ShowAt(row, "check", isTaken);
    OnSelectFriendDelegateEvent(selFriendVOList);
}

void SelectFriendWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("friendList", friendList);
    field("labMessage", labMessage);
}

}  // namespace nightreap
