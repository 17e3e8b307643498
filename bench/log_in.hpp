#pragma once

#include <functional>

#include "drive/driver.hpp"
#include "engine/core/random.hpp"
#include "localserver/local_manager.hpp"
#include "main/boot.hpp"
#include "net/commands/account_commands.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap {

/// Boots the game as a player who has been through the tutorial, and goes home. `stage` may first add to the save.
inline void LogIn(drive::Driver& driver, const std::function<void()>& stage = {}) {
    engine::Random::Seed(1);
    Boot();
    driver.Await("StartWindow");
    const auto role = Make<CCMD10003>();
    role->career = role->sex = 1;
    role->nickName = "Bench";
    LocalManager::Instance().HandleCMD(NetWorkCMD::CREATE_ROLE, role);
    LocalManager::Instance().HandleCMD(NetWorkCMD::UPDATE_NEW_STEP, Make<CCMD30001>("1"));
    if (stage) stage();
    driver.Tap("StartWindow/satrtGameBtn");
    driver.Await("MainInfoWindow");
}

}  // namespace nightreap
