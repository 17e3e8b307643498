/*
 * Shows two rankings by fight score, one of friends and one of the world, above a line with the
 * player's own score and places. OnStart requests them and TakeRankings fills all three parts from
 * a single reply, with ShowList building both lists.
 */
#include "hud/core/arena/fight_rank_window.hpp"

#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/social_commands.hpp"

namespace nightreap {

REGISTER_COMPONENT(FightRankWindow);

void FightRankWindow::OnStart() {
    BaseWindow::OnStart();
    OnReply(NetWorkCMD::GET_FIGHT_RANK, &FightRankWindow::TakeRankings);
    // Clears the template's text so that it does not show while the reply is on its way.
    labMyInfo->SetText("");
    SendDataToServer(NetWorkCMD::GET_FIGHT_RANK);
}

void FightRankWindow::TakeRankings(const SCMD30018& reply) {
    labMyInfo->SetText(
        TextOf("MY_FRANK", {{"#1", reply.myFData}, {"#2", reply.myFriendRank}, {"#3", reply.myWorldRank}}));
    ShowList(*listContent1, reply.ffriendList);
    ShowList(*listContent2, reply.worldList);
}

void FightRankWindow::ShowList(Node& listContent, const std::vector<Shared<FriendVO>>& players) {
    int rankNum = 0;
    const auto fill = [&](Node& row, const Shared<FriendVO>& player) {
        ShowPlace(row, ++rankNum);
        ShowScoredPlayer(row, *player);
        // Set for every row, on or off, so that only the player's own row is highlighted.
        ui::ShowAt(row, "selectedbg", player->player_id == RoleManager::Instance().roleBaseInfo()->id);
    };
    RebuildRows(listContent, "FRankItem", players, fill, &OnShowUserInfo);
}

void FightRankWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listContent1", listContent1);
    field("listContent2", listContent2);
    field("labMyInfo", labMyInfo);
}

}  // namespace nightreap
