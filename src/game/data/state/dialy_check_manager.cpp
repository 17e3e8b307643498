/*
 * Loads the check-in table, replaces the player's days with those of each reply, and decides
 * whether the window opens by itself.
 */
#include "game/data/state/dialy_check_manager.hpp"

#include <algorithm>

#include "game/data/local_data_manager.hpp"
#include "net/base_command.hpp"

namespace nightreap {

namespace {

constexpr int kCanBeTakenToday = 1;

}  // namespace

void DialyCheckManager::InitData() { LocalDataManager::Instance().LoadTable("dialycheck", DialyCheckDic); }

void DialyCheckManager::UpdateDailyCheckList(const BaseCommand& reply) {
    dialyCheckList = reply.dialyCheckList;
    OnDialyCheckUpdateDelegateEvent();
}

void DialyCheckManager::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::MAIL_GET_MAILINO) UpdateDailyCheckList(*data);
}

bool DialyCheckManager::CheckShowDialyCheckWin() {
    // The exchange clears the flag whatever the answer will be, so a first call made while the
    // list is still empty returns false and uses up the chance.
    if (!std::exchange(showDialyCheckWin, false)) return false;
    return std::ranges::any_of(dialyCheckList, [](const auto& day) { return day->status == kCanBeTakenToday; });
}

}  // namespace nightreap
