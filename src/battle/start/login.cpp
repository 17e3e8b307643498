/*
 * Sends the login request and, once a reply has brought the player's record, marks the session as
 * logged in, stores the default clothing, starts the heartbeat and checks for newly opened
 * functions.
 */
#include "battle/start/login.hpp"

#include "battle/home/open_function_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/commands/account_commands.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap {

void SendLogin() {
    // AccountInfo and currentServer are both dereferenced below, so they must be set before the
    // call.
    const RoleManager& roles = RoleManager::Instance();
    GameScene::SendDataToServer(NetWorkCMD::LOGIN,
                                Make<CCMD10000>(roles.AccountInfo->accountkey, roles.currentServer->sn));
}

void BeginPlaying() {
    RoleManager& roles = RoleManager::Instance();
    PlayerBaseVo& player = *roles.roleBaseInfo();
    SceneManager::Instance().isLogin = true;
    roles.defCloth = RoleBasicConfig::Instance().GetBasicRoleById(player.career, player.sex)->bodyUp->basicId;
    player.defCloth = roles.defCloth;
    NetManager::Instance().RunHeartBeat(true);
    OpenFunctionManager::Instance().CheckNewFunctionOpen();
}

}  // namespace nightreap
