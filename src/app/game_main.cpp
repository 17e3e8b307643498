/*
 * Takes the program from its first scene to the running game. `WhenCreated` opens the database,
 * `WhenStarted` prepares the display and starts the update, and the update's completion calls
 * `StartGame`, which sets up the framework, then the outside services, and last wakes the game's
 * own node. An error from opening the database is held in `StartUpFailures`, and `WhenStarted`
 * stops on it before any update begins. After that the frame hooks pass each frame on to
 * `FrameRefreshManager`, and quitting saves.
 */
#include "app/game_main.hpp"

#include "app/scenes/shell_scenes.hpp"
#include "app/update/start_up_failures.hpp"
#include "app/update/start_up_widgets.hpp"
#include "app/update/update_manager.hpp"
#include "app/windows/window_register.hpp"
#include "engine/core/log.hpp"
#include "engine/display/display.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/numbers.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/camera/main_camera_manager.hpp"
#include "framework/camera/ui_camera_manager.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"
#include "framework/scenes/scenes_manager.hpp"
#include "framework/screen/adaptation_manager.hpp"
#include "framework/screen/layers.hpp"
#include "framework/screen/layers_manager.hpp"
#include "framework/sound/sound_global_manager.hpp"
#include "framework/sound/sound_manager.hpp"
#include "framework/store/db_manager.hpp"
#include "framework/store/db_user_manager.hpp"
#include "framework/utils/util.hpp"
#include "framework/windows/windows_manager.hpp"
#include "platform/ads_manager.hpp"
#include "platform/analytics_manager.hpp"
#include "platform/crashlytics_manager.hpp"
#include "platform/platform_util.hpp"
#include "platform/review_manager.hpp"
#include "platform/share_manager.hpp"

namespace Tolvane {

REGISTER_COMPONENT(GameMain);

// Ties each field to the name under which the scene stores its value, so a name changed here no
// longer finds that value.
void GameMain::Describe(engine::Fields& field) {
    field("logEnabled", logEnabled);
    field("UICamera", UICamera);
    field("MainCamera", MainCamera);
    field("Loading", Loading);
    field("ConnectTip", ConnectTip);
    field("Canvas", Canvas);
    field("EventSystem", EventSystem);
    field("_nightreapMain", _nightreapMain);
}

// The three nodes are kept before the check for a held failure, so they outlast a change of level
// even in a start that goes no further.
void GameMain::WhenCreated() {
    Host().KeepAcrossLevels();
    Canvas->KeepAcrossLevels();
    EventSystem->KeepAcrossLevels();
    // A copy that found before its first scene that it cannot start (another holds the folder) makes nothing there.
    if (StartUpFailures::Instance().HasHeld()) return;
    try {
        DBManager::Instance().Start();
    } catch (const Error& error) {
        // The error is logged and held, not passed on, because the widgets are only set up in
        // `WhenStarted`, which then finds it and stops.
        engine::LogError("{}", error.what());
        StartUpFailures::Instance().Hold(error);
    }
}

void GameMain::WhenStarted() {
    engine::Display& display = engine::Display::Instance();
    display.fullScreen = display.runsInBackground = display.neverSleeps = true;
    FrameRefreshManager::Instance().SetMainScript(this);
    FitScreen();
    CrashlyticsManager::Instance().Init();
    // The loading display has to be set up before the update, whose file copies show their
    // progress on it.
    InitDataAndUI();
    // Added before the check below, so that the watch is also in place when the start stops there.
    FrameRefreshManager::Instance().AddUpdate({&StartUpFailures::Instance(), &StartUpFailures::Watch});
    if (StartUpFailures::Instance().StopIfHeld()) return;
    OnHotFixUpdate();
}

void GameMain::EachFrame() { FrameRefreshManager::Instance().RunUpdate(); }
void GameMain::AfterFrame() { FrameRefreshManager::Instance().RunLateUpdate(); }

void GameMain::WhenFocusChanged(bool focused) {
    if (focused) PlatformUtil::SaveMetaData();
}

void GameMain::WhenQuitting() {
    // A start that stopped has read nothing to save, and may share the folder with another copy.
    if (!StartUpFailures::Instance().IsStopped()) DBUserManager::Instance().SaveDataBase();
    PlatformUtil::SaveMetaData();
    AdsManager::Instance().Destroy();
}

// Measures the screen afresh at each call. It runs early in `WhenStarted` and again in
// `StartGame`, once the layers and cameras are set up.
void GameMain::FitScreen() {
    const Vec2 screen = engine::ScreenSize();
    AdaptationManager::SetScreen(Width, Height, screen.x, screen.y);
}

void GameMain::InitDataAndUI() const {
    if (const auto version = engine::resources::Read("version", ".txt")) {
        // Text that is not a number gives version 0, while a missing file leaves the version as it
        // was.
        Util::Instance().Version = engine::TryParseInt(*version).value_or(0);
    }
    UpdateLoading::Instance().Init(*Loading);
    ConnectTips::Instance().Init(*ConnectTip);
}

void GameMain::OnHotFixUpdate() {
    // The handler is set first, so that an update with nothing to do can already call it from
    // within `Start`.
    UpdateManager::Instance().UpdateCompleteHandler = {this, &GameMain::StartGame};
    UpdateManager::Instance().Start();
}

void GameMain::StartGame() {
    // What fails here is no fault of the player's files, which are kept at quit.
    StartUpFailures::Instance().Guard([&] {
        Layers::Instance().Init();
        UICameraManager::Instance().Init(UICamera, *Canvas);
        MainCameraManager::Instance().Start(*MainCamera);
        FitScreen();
        InitLoomkit();
    });
}

// Follows the layers and cameras of `StartGame` and runs within its guard, so an error thrown in
// here, in the services or in `InitGame` reaches `StartUpFailures` too.
void GameMain::InitLoomkit() {
    engine::Loop::SetTargetFrameRate(FrameRate);
    if (!logEnabled) engine::SetPrintedLogLevel(engine::LogLevel::Error);
    LayersManager::Instance().Init(*Canvas);
    AssetBundleManager::Init(Util::Instance().DataPath, Util::EncyptBundle);
    SoundGlobalManager::Instance().Start(Host(), Canvas, false);
    // The listener sits on this node, which is kept across levels, so it does not go when a scene
    // does.
    SoundManager::Instance().SetAudioListener(Host());
    // The services come before the game, whose node wakes at the end of `InitGame` and can then
    // count on their having been set up.
    InitializedSDK();
    InitGame();
}

void GameMain::InitializedSDK() {
    AnalyticsManager::Instance().Init();
    PlatformUtil::LoginAndSyncGameData();
    // `Init` is given the manager's own `Start` to call back, so this line does not start the
    // adverts directly.
    AdsManager::Instance().Init({&AdsManager::Instance(), &AdsManager::Start});
    ShareManager::Instance().Init();
    ReviewManager::Instance().Init();
}

void GameMain::InitGame() const {
    // Both registers must be in place before the node is activated, since the game that wakes
    // there may ask for scenes and windows at once.
    ScenesManager::Instance().SetRegister(Make<SceneRegister>());
    WindowsManager::Instance().SetRegister(Make<WindowRegister>());
    _nightreapMain->SetActive(true);
    // Comes last, so that the loading display covers everything up to the hand-over.
    UpdateLoading::Instance().Hide();
}

}  // namespace Tolvane
