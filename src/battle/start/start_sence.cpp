/*
 * Takes the player from loading the data to leaving the title. Loading the scene resets the
 * session flags and starts the data load, whose finish event opens the start window. A tap there
 * reaches DefaultLogin, which asks for the account while no server is known; the account's reply
 * sets the server and calls DefaultLogin again, which now sends the login. The login's reply picks
 * the next scene. The current server and the account live in RoleManager, where the server list
 * also writes its choice.
 */
#include "battle/start/start_sence.hpp"

#include "battle/start/login.hpp"
#include "engine/io/settings.hpp"
#include "engine/services/device.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/start/server_list_window.hpp"
#include "hud/home/start/start_window.hpp"
#include "net/commands/account_commands.hpp"
#include "net/net_manager.hpp"

namespace nightreap {
namespace {

std::string ServerName(int number) { return TextOf("seaverId", {{"%area%", number}}); }

Shared<ServerInfoVo> ServerOf(const SCMD60002Node& node) {
    return Make<ServerInfoVo>(ServerInfoVo{.id = node.a_id,
                                           .ip = node.b_ip,
                                           .port = node.c_port,
                                           .state = node.d_state,
                                           .sn = node.f_sn,
                                           .name = ServerName(node.a_id)});
}

}  // namespace

void StartSence::OnSceneLoaded() {
    GameScene::OnSceneLoaded();
    NetManager& net = NetManager::Instance();
    SceneManager& switcher = SceneManager::Instance();
    // The heartbeat may still run from an earlier session; BeginPlaying turns it on again after
    // the next login.
    net.RunHeartBeat(false);
    ArenaManager::Instance().isBack = ChallengeManager::Instance().isBack = switcher.isBack = false;
    switcher.isLogin = false;
    // An address saved by CheckVersionCallBack on an earlier run replaces the current one; an
    // empty one leaves it as it is.
    if (const std::string url = LocalDataManager::Instance().GetHomeURL(); !url.empty()) net.HTTP_CMD_URL = url;
    BeginGame();
}

void StartSence::BeginGame() {
    SceneManager& switcher = SceneManager::Instance();
    switcher.ShowLoading();
    LanguageManager::Instance().InitData();
    SoundsManager::Instance().InitData();
    switcher.loadScenceMsg = TextOf("loadScence");
    switcher.buildScence = TextOf("buildScence");

    MainManager& main = MainManager::Instance();
    // BeginGame also runs after a version check and after an update, so old handlers are cleared
    // first, or ShowLoginScene would run more than once for one load. The new one is added before
    // InitData so that even an immediate finish is heard.
    main.OnDataInited.Clear();
    main.OnDataInited.Add(this, &StartSence::ShowLoginScene);
    main.InitData();
}

void StartSence::ShowLoginScene() {
    // The shader is kept in RoleUtils, so a later visit to the title finds it there and skips the
    // load.
    auto& shader = RoleUtils::Instance().mShader;
    if (!shader) shader = ResourcesManager::Instance().LoadShader("RoleShader");
    ui::ShowAt(GetSenceObjectByName("TitleStreet"), "TitleCamera");
    loginWin = ShowWindow<StartWindow>("StartWindow");
    ui::OnClick(loginWin->satrtGameBtn, {this, &StartSence::StartGameBtnClick});
    SceneManager::Instance().HideLoading();
}

void StartSence::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    switch (cmd) {
        case NetWorkCMD::GET_ACCOUNT: return OnAccountCallBack(*data.As<SCMD90000>());
        case NetWorkCMD::LOGIN: return OnLoginCallBack(*data);
        case NetWorkCMD::CHECK_VERSION: return CheckVersionCallBack(*data.As<SCMD20001>());
        case NetWorkCMD::GET_ALL_SERVER_LIST: return OnReceiveServerList(*data.As<SCMD60002>());
        default: break;
    }
}

// This cannot go round in circles: OnAccountCallBack sets currentServer before it calls here
// again, so the second pass takes the login branch.
void StartSence::DefaultLogin() { RoleManager::Instance().currentServer ? SendLogin() : LoadAccountInfo(); }

void StartSence::LoadAccountInfo() { SendDataToServer(NetWorkCMD::GET_ACCOUNT, Make<CCMD90000>(GetAccountKey())); }

std::string StartSence::GetAccountKey() {
    const std::string stored = LocalDataManager::Instance().GetAccountKey();
    // The assignment is also the returned value, so the key that is sent and the one in
    // AccountInfo are the same. A stored key wins over the device's id.
    return RoleManager::Instance().AccountInfo->accountkey = stored.empty() ? engine::settings::DeviceId() : stored;
}

void StartSence::OnAccountCallBack(const SCMD90000& reply) {
    RoleManager& roles = RoleManager::Instance();
    *roles.AccountInfo = {reply.id, reply.serverSn, reply.accname, reply.accountKey};
    // Only the number and the name are known at this point; the other fields keep their defaults.
    // SendLogin needs no more than the number.
    roles.currentServer = Make<ServerInfoVo>(ServerInfoVo{.sn = reply.serverSn, .name = ServerName(reply.serverSn)});
    DefaultLogin();
}

void StartSence::OnLoginCallBack(const BaseCommand& reply) {
    // Without a player's record there is no role to play yet. This returns before BeginPlaying,
    // which dereferences that record.
    if (!reply.playerInfo) {
        AudioManager::Instance().StopSound(loginWin->Host());
        return MainManager::Instance().ShowCreateRoleScene();
    }
    BeginPlaying();
    // Saved after a login that brought a player, so that GetAccountKey finds this key on the next
    // start.
    LocalDataManager::Instance().SaveAccountKey(RoleManager::Instance().AccountInfo->accountkey);
    SceneManager& switcher = SceneManager::Instance();
    const bool isNew = NewStepManager::Instance().CheckNewStep(NEW_STEP::NEW_STEP_SCENE_START, false);
    isNew ? switcher.EnterNewStepScence() : switcher.EnterHomeScence();
}

void StartSence::CheckVersionCallBack(const SCMD20001& reply) {
    CloseUpdateWindow();
    if (!reply.homeurl.empty()) {
        // Kept on disk for the next OnSceneLoaded and set on the net manager for this run, before
        // BeginGame goes on.
        LocalDataManager::Instance().SaveHomeURL(reply.homeurl);
        NetManager::Instance().HTTP_CMD_URL = reply.homeurl;
    }
    if (!reply.versionVO) return BeginGame();
    if (reply.versionVO->isappstore == 1) engine::Device::Instance().OpenUrl(Appstore::url);
}

void StartSence::GetServerList() {
    ShowLoading(true);
    SendDataToServer(NetWorkCMD::GET_ALL_SERVER_LIST);
}

void StartSence::OnReceiveServerList(const SCMD60002& reply) {
    for (const auto& node : reply.all_list) all_Server_List.push_back(ServerOf(*node));
    for (const auto& node : reply.recom_list) recom_Server_List.push_back(ServerOf(*node));
    // The reply's last server replaces the current one, and ServerBtnClick later hands it to the
    // list window as the last used.
    RoleManager::Instance().currentServer = ServerOf(*reply.last_server);
    ShowLoading(false);
}

void StartSence::ServerBtnClick() {
    // Hidden rather than closed, because ServerListClose shows this same window again.
    ui::Show(loginWin, false);
    serverListWindow = ShowWindow<ServerListWindow>("ServerListWindow");
    serverListWindow->OnServerSelDelegate.Add(this, &StartSence::OnChangServer);
    serverListWindow->all_Server_List = all_Server_List;
    serverListWindow->recom_Server_List = recom_Server_List;
    serverListWindow->last_Server = RoleManager::Instance().currentServer;
    serverListWindow->OnCloseEvent.Add(this, &StartSence::ServerListClose);
}

void StartSence::ServerListClose() { ui::Show(loginWin); }

void StartSence::OnChangServer(Shared<ServerInfoVo> server) {
    RoleManager::Instance().currentServer = std::move(server);
}

void StartSence::LoadingEvent(float progress, int index, int total) {
    if (!updateWindow) return;
    // Rounded up, so 0.412 shows as 42% and anything above 0.99 already shows as 100%.
    const int percent = engine::ToInt(std::ceil(progress * 100));
    updateWindow->LoadingSenceDelegateEvent(fmt::format("updating {}% ({}/{})", percent, index, total));
}

void StartSence::LoadedEvent() {
    DebugPrint::Log("更新资源成功!");
    BeginGame();
}

void StartSence::CloseUpdateWindow() {
    // The field is emptied before the window closes, so a later LoadingEvent finds none and
    // returns, and a second call does nothing.
    if (const Ref<UpdateWindow> window = std::exchange(updateWindow, nullptr)) window->Close();
}

}  // namespace nightreap
