/*
 * Decides by the player's level which features are open, and announces new ones one by one in the
 * home room. A level-up fills the queue, and each call of `ShowFunctionOpenEffect` takes one
 * feature from it, or ends the run through `UnLockHome`. Both of these need a running home scene.
 */
#include "battle/home/open_function_manager.hpp"

#include "battle/home/home_scene.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/home/hub/home_info_window.hpp"

namespace nightreap {
namespace {

bool IsReached(const FuncitonLockVO& lock) { return RoleManager::Instance().roleBaseInfo()->level >= lock.level; }

bool IsRoomInView(const HomeScene& home) {
    // These may be up during an announcement. `LockHomeWindow` has to be among them, because it
    // stays open from one feature to the next and would otherwise block the second.
    constexpr std::array kOverlays{"MainInfoWindow", "HomeInfoWindow", "LockHomeWindow", "NewStepWindow"};
    return std::ranges::none_of(home.WinDic.Values(), [&](const Ref<Node>& window) {
        const bool isShown = window && window->IsActive() && !window->IsLeaving();
        return isShown && std::ranges::count(kOverlays, window->name) == 0;
    });
}

}  // namespace

void OpenFunctionManager::InitData() { LocalDataManager::Instance().LoadTable("functionlock", FuncitonLockVODic); }

bool OpenFunctionManager::CheckFunctionOpen(int id) {
    FuncitonLockVO& lock = *GetFuncitonLockVO(id);
    return lock.isOpen = IsReached(lock);
}

void OpenFunctionManager::CheckNewFunctionOpen() {
    for (const auto& [id, lock] : FuncitonLockVODic) {
        // After a login at level 10, a lock at 8 is open and one at 12 is closed. Reaching 12
        // later only queues the second, whose `isOpen` stays false while it waits, so the queue is
        // searched too, or the next level-up would add it again.
        if (isLogin) {
            lock->isOpen = IsReached(*lock);
        } else if (IsReached(*lock) && !lock->isOpen && std::ranges::count(newOpenFunciton, lock) == 0) {
            newOpenFunciton.push_back(lock);
        }
    }
    isLogin = false;
}

bool OpenFunctionManager::ShowFunctionOpenEffect() {
    if (funcitonLockVOEffect) funcitonLockVOEffect->isOpen = true;
    OpenSilentOnes();
    const Shared<HomeScene> home = HomeScene::Current();
    // With a window in the way the queue is kept, and a later call takes it up again.
    if (newOpenFunciton.empty() || !IsRoomInView(*home)) {
        UnLockHome();
        return false;
    }
    funcitonLockVOEffect = newOpenFunciton.front();
    funcitonLockVOEffect->isOpen = true;
    newOpenFunciton.pop_front();
    if (!lockHomeWindow) lockHomeWindow = home->ShowWindow<LockHomeWindow>("LockHomeWindow");
    if (lockHomeWindow) home->CoverRoom(lockHomeWindow->Host());
    home->homeInfoWindow->OpenNewFunction(funcitonLockVOEffect->id);
    return true;
}

void OpenFunctionManager::OpenSilentOnes() {
    // A nonzero `showeffect` means no announcement. Only the front is looked at, so a silent
    // feature behind an announced one waits for its turn.
    while (!newOpenFunciton.empty() && newOpenFunciton.front()->showeffect != 0) {
        newOpenFunciton.front()->isOpen = true;
        newOpenFunciton.pop_front();
    }
}

void OpenFunctionManager::UnLockHome() {
    funcitonLockVOEffect = nullptr;
    // The cover is closed before the scene is told, because the scene then checks whether anything
    // still lies over the room.
    if (const Ref<LockHomeWindow> cover = std::exchange(lockHomeWindow, nullptr)) cover->Close();
    HomeScene::Current()->OnFunctionOpenEffectEnd();
}

}  // namespace nightreap
