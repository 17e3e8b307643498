/*
 * Lists servers as rows and reports the one picked. OnStart files the opener's list under "all"
 * and shows it, so the opener must fill the public fields before that. A tap on a row finds its
 * server by the id in the row's name, raises OnServerSelDelegate and closes the window.
 */
#include "hud/home/start/server_list_window.hpp"

#include "game/base/records/find_record.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kFull = 2;

const char* StateWordOf(const ServerInfoVo& server) {
    // A new server reads as new even when it is full.
    if (server.isnew == 1) return "[2dab09]新区[-]";
    return server.state == kFull ? "[b13109]爆满[-]" : "[2dab09]畅通[-]";
}

}  // namespace

REGISTER_COMPONENT(ServerListWindow);

void ServerListWindow::OnStart() {
    BaseWindow::OnStart();
    if (last_Server) {
        labLastLogin->SetText(last_Server->name);
        labLastLoginState->SetText(StateWordOf(*last_Server));
        // Staying with the last server only closes the window; OnServerSelDelegate is not raised.
        ui::OnClick(btnLastLogin, {this, &ServerListWindow::OnClose});
    }
    ServerItemData.Set("all", all_Server_List);
    ShowItem("all");
}

void ServerListWindow::ShowItem(const std::string& type) {
    curType = type;
    const auto fill = [](Node& row, const Shared<ServerInfoVo>& server) {
        // OnItemSel reads the id back from this name.
        row.name = std::to_string(server->id);
        ui::SetText(row, "Name", server->name);
        ui::SetText(row, "labState", StateWordOf(*server));
    };
    RebuildRows(itemContent, "ServerItem", ServerItemData.Get(type), fill, {this, &ServerListWindow::OnItemSel});
}

Shared<ServerInfoVo> ServerListWindow::GetItemById(int id, const std::string& type) const {
    return FindRecord(ServerItemData.Get(type), &ServerInfoVo::id, id);
}

void ServerListWindow::OnItemSel(Ref<Node> row) {
    const Shared<ServerInfoVo> server = GetItemById(IdInName(row), curType);
    if (!server) return;
    OnServerSelDelegate(server);
    Close();
}

void ServerListWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnLastLogin", btnLastLogin);
    field("labLastLogin", labLastLogin);
    field("labLastLoginState", labLastLoginState);
    field("itemContent", itemContent);
}

}  // namespace nightreap
