#pragma once

#include "game/base/records/account_records.hpp"
#include "game/base/scene/game_scene.hpp"

namespace nightreap {

class ServerListWindow;
class StartWindow;
class UpdateWindow;
struct SCMD20001;
struct SCMD60002;
struct SCMD90000;

/// The title screen. It has the tables loaded, logs in on a tap, and sends the player on: to role creation, the
/// tutorial or home.
class StartSence final : public GameScene {
public:
    void OnSceneLoaded() override;
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    void ShowLoginScene();
    void StartGameBtnClick() { DefaultLogin(); }
    void DoLogin() { DefaultLogin(); }

    // Choosing a server.

    static void GetServerList();
    void ServerBtnClick();

    // Updating the resources.

    void LoadingEvent(float progress, int index, int total);
    void LoadedEvent();
    void CloseUpdateWindow();

private:
    void BeginGame();
    /// Fetches the account first, when no server is known yet.
    static void DefaultLogin();
    static void LoadAccountInfo();
    static std::string GetAccountKey();
    static void OnAccountCallBack(const SCMD90000& reply);
    void OnLoginCallBack(const BaseCommand& reply);
    void CheckVersionCallBack(const SCMD20001& reply);

    void OnReceiveServerList(const SCMD60002& reply);
    void ServerListClose();
    void OnChangServer(Shared<ServerInfoVo> server);

    Ref<StartWindow> loginWin;
    Ref<ServerListWindow> serverListWindow;
    Ref<UpdateWindow> updateWindow;
    std::vector<Shared<ServerInfoVo>> all_Server_List;
    std::vector<Shared<ServerInfoVo>> recom_Server_List;
};

}  // namespace nightreap
