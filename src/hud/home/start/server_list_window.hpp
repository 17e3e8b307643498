#pragma once

#include "game/base/records/account_records.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

/// The server last played on, and all servers to choose from. Its opener sets the public fields.
class ServerListWindow final : public BaseWindow {
public:
    using Servers = std::vector<Shared<ServerInfoVo>>;

    void OnStart() override;
    /// Lists the servers of the list of that name.
    void ShowItem(const std::string& type);
    Shared<ServerInfoVo> GetItemById(int id, const std::string& type) const;

    void Describe(engine::Fields& field) override;

    Servers all_Server_List;
    Servers recom_Server_List;
    Shared<ServerInfoVo> last_Server = Make<ServerInfoVo>();
    Event<Shared<ServerInfoVo>> OnServerSelDelegate;

private:
    void OnItemSel(Ref<Node> row);

    Ref<Node> btnLastLogin;
    Ref<ui::Label> labLastLogin;
    Ref<ui::Label> labLastLoginState;
    Ref<Node> itemContent;
    OrderedMap<std::string, Servers> ServerItemData;
    std::string curType;
};

}  // namespace nightreap
