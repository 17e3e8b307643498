/*
 * Runs the main object from creation to shutdown. Creation records it for the static lookups and
 * the start opens the managers; each frame then goes through the day watch, the frame refresh, the
 * update event and the player notices, in that order. Quitting and disconnecting both end in
 * OnDispose, which closes the managers and destroys the host.
 */
#include "game/base/main_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/base_manager.hpp"
#include "game/base/game_manager.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/runtime/frame_refresh_manager.hpp"
#include "game/base/runtime/local_day.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

namespace {

/// Remembers which component is the main object.
struct MainObject : engine::Single<MainObject> {
    Ref<MainManager> component;
};

}  // namespace

MainManager& MainManager::Instance() { return *Existing(); }

// Tests the record itself first, since a caller may ask before WhenCreated has filled it in.
Ref<MainManager> MainManager::Existing() {
    const MainObject* main = MainObject::Existing();
    return main ? main->component : nullptr;
}

LocalDataManager& MainManager::DataBaseManager() { return LocalDataManager::Instance(); }

NetManager& MainManager::NetworkEngine() { return NetManager::Instance(); }

void MainManager::Describe(engine::Fields& field) { field("gameModel", gameModel); }

void MainManager::WhenCreated() {
    MainObject::Instance().component = this;
    Host().KeepAcrossLevels();
    FrameRefreshManager::Instance().MainMonoScript = this;
    auto& display = engine::Display::Instance();
    display.runsInBackground = true;
    display.neverSleeps = true;
}

void MainManager::EachFrame() {
    LocalDay::Instance().Watch();
    FrameRefreshManager::Instance().RunUpdate();
    OnUpdate();
    BaseManager::ShowPlayerNotices();
}

void MainManager::WhenFocusChanged(bool focused) { focused ? OnGameComeBack() : OnGameBackHome(); }

void MainManager::OnInitialize() {
    ResourcesManager::Instance().Initialize();
    NetManager::Instance().Initialize();
    GameManager::Instance().Initialize();
}

// An override that does not call this version leaves OnUpdateDelegateEvent unraised, because
// EachFrame reaches the event only through here.
void MainManager::OnUpdate() { OnUpdateDelegateEvent(); }

void MainManager::OnFixedUpdate() { OnFixedUpdateDelegateEvent(); }

// Resources are opened first by OnInitialize and closed last here, so they outlast the network and
// game managers.
void MainManager::OnDispose() {
    NetManager::Instance().UnInitialize();
    GameManager::Instance().UnInitialize();
    ResourcesManager::Instance().UnInitialize();
    Host().Destroy();
}

void MainManager::OnDisconnect() { OnDispose(); }

// Takes CurentSence as it stands at the call, so the scene has to be set beforehand.
void MainManager::LoadSence() { StartRoutine(SceneManager::Instance().LoadSence(CurentSence)); }

void MainManager::ExitGame() { engine::Loop::RequestQuit(); }

void MainManager::PauseGame() { engine::Time::SetScale(0); }

void MainManager::ResumeGame() { engine::Time::SetScale(1); }

// Handlers belong to the shared event and not to one call: with delays of 1 and 5 seconds pending,
// all that is subscribed runs after 1 second, and the later call raises just what was added since.
void MainManager::DelayCall(float delay) { After(delay, &MainManager::OnDelayCall); }

void MainManager::OnDelayCall() {
    OnDelayCallDelegateEvent();
    OnDelayCallDelegateEvent.Clear();
}

}  // namespace nightreap
