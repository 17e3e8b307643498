/*
 * Sets up the home room when its scene has loaded and decides what greets the player.
 * OnSceneLoaded builds the camera and the two hub windows, hooks up buttons and gestures, and ends
 * with Welcome, which may open a requested window, show a guide step or bring back the window the
 * player came from. Requests arrive as flags on managers that outlive the scene, so most are
 * cleared as they are read. Dispose takes back the gesture hooks.
 */
#include "battle/home/home_scene.hpp"

#include "battle/home/home_camera_controll.hpp"
#include "battle/home/open_function_manager.hpp"
#include "engine/input/gestures.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/kinds.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/floating/home_object_title.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/home/hub/home_info_window.hpp"
#include "hud/home/hub/main_info_window.hpp"
#include "hud/items/bag/bag_window.hpp"

namespace nightreap {
namespace {

const Vec3 kRigStart{-10, 1.5f, -4};
constexpr int kHomeMusic = 1007;
constexpr float kFadeInSeconds = 1;

}  // namespace

Shared<HomeScene> HomeScene::Current() { return CurrentScene().As<HomeScene>(); }

void HomeScene::OnSceneLoaded() {
    SceneManager& switcher = SceneManager::Instance();
    // Takes the request and resets it, so that the next visit does not open the same window again.
    // Welcome still needs the value, which is why it is kept in the scene.
    openId = std::exchange(switcher.openId, 0);
    SceneType = GameSenceType::CITY_SENCE;
    CreateCamera();
    // Both windows must exist before the lines below: the music plays on the node of the first,
    // and BindHubButtons uses the second unchecked.
    mainInfoWindow = ShowWindow<MainInfoWindow>("MainInfoWindow");
    homeInfoWindow = ShowWindow<HomeInfoWindow>("HomeInfoWindow");
    GameScene::OnSceneLoaded();

    PlaySound(kHomeMusic, mainInfoWindow->Host());
    engine::Input::Instance().multiTouch = true;
    BindHubButtons();
    engine::Gestures& gestures = engine::Gestures::Instance();
    // Gestures is shared and does not belong to this scene, so each hook added here needs its
    // removal in Dispose.
    gestures.fingerDown.Add(this, &HomeScene::OnFingerDown);
    gestures.fingerUp.Add(this, &HomeScene::OnFingerUp);
    gestures.fingerMoveBegin.Add(this, &HomeScene::OnFingerMoveBegin);

    ShowTitle();
    RoleManager::Instance().ResetPlayerData();
    switcher.sceneLoadingRandBG = true;
    SetFunctionOpen();
    LoadPref();
    SetNotice();
    engine::tween::FadeScreenFrom(1, {.time = kFadeInSeconds});
    Welcome();
}

void HomeScene::Update() {
    GameScene::Update();
    // A window may go without its close event: destroyed by another, or closed before it was hooked.
    FollowCover();
}

void HomeScene::CreateCamera() {
    AddSenceItem("Prefab/Gestures", {});
    // A main camera that is already there is kept, so a second one is not added. Either way it
    // must carry a CameraFollow, which is used unchecked below.
    if (!engine::Camera::Main()) AddSenceItem("Prefab/HomeCamera", {});
    const Ref<Node> rig = AddSenceItem("Prefab/HomeObject", kRigStart);
    mHomeCameraControll = rig->Get<HomeCameraControll>();
    const Ref<CameraFollow> follow = engine::Camera::Main()->Get<CameraFollow>();
    // The rig is what drags move; the camera only follows it. HomeCameraControll also reads this
    // CameraFollow to work out how far the rig may go.
    follow->target = rig;
    follow->SetPosition(*rig);
}

void HomeScene::BindHubButtons() {
    HomeInfoWindow& hub = *homeInfoWindow;
    hub.ShowChatWinDelegate = {this, &HomeScene::OnShowChatWin};
    hub.ShowShopWinDelegate = {this, [this] { OnShowSkopWin(); }};
    hub.ShowChongZhiWinDelegate = {this, &HomeScene::OnShowChongZhiWin};
    hub.ShowArenaWinDelegate = {this, &HomeScene::OnShowArenaWin};
    hub.ShowTaskWinDelegate = {this, &HomeScene::OnShowTaskWin};
    hub.ShowChallengeWinDelegate = {this, &HomeScene::OnShowChallengeWin};
    hub.ShowMailWinDelegate = {this, &HomeScene::OnShowMailWin};
    hub.ShowDialyCheckDelegate = {this, &HomeScene::OnShowDialyCheckWin};
    hub.ShowFriendDelegate = {this, &HomeScene::OnShowFriendWin};
}

void HomeScene::LoadPref() {
    // A template is read once, so these open at once later.
    for (const char* name : {"/WorldMap", "/FuBenWindow", "/BagBgWindow"}) {
        ResourcesManager::Instance().LoadSceneTemplate(ResourcesManager::HUD_Template_Path + name);
    }
}

void HomeScene::Welcome() {
    // Comes before the checks below, so a requested window opens whatever they decide.
    OpenWindow();
    const NoticeManager& notices = NoticeManager::Instance();
    if (notices.CheckEquipUpGrade() || notices.CheckSkillUpGrade()) MoveTo("daojuxiangzi");
    // The call stands first so that the effect for newly opened functions gets its chance even
    // when a window was requested. With openId 2, for example, the bag opens, the effect may show,
    // and the greeting ends here.
    if (OpenFunctionManager::Instance().ShowFunctionOpenEffect() || openId != 0) return;
    if (NewStepManager::Instance().CheckNewStep(NEW_STEP::NEW_STEP_SCENE_END, true)) return;
    // With no window to bring back, the gift is shown straight away.
    if (!ReopenLastWindow()) return OnShowLiBao();
    // Puts the gift off until the reopened window closes, so that the two do not cover each other.
    if (baseWindow) baseWindow->OnCloseEvent.Add({this, [this] { OnShowLiBao(); }});
}

void HomeScene::OpenWindow() {
    switch (openId) {
        case OpenHomeType::TYPE_1: return OnShowStrenWindow();
        case OpenHomeType::TYPE_2: return OnShowBagBgWindow(BagWindow::SHOW_BAG);
        case OpenHomeType::TYPE_3: return OnShowWeaponWindow();
        // Includes 0, which means that nothing was requested.
        default: break;
    }
}

bool HomeScene::ReopenLastWindow() {
    const SceneManager& switcher = SceneManager::Instance();
    // The first match wins, in the order arena, challenge, map. Reading the flag also clears it,
    // so one return reopens the window once.
    if (std::exchange(ArenaManager::Instance().isBack, false)) {
        OnShowArenaWin();
    } else if (std::exchange(ChallengeManager::Instance().isBack, false)) {
        OnShowChallengeWin();
    } else if (switcher.isBack && !switcher.isDeath) {
        OnShowWorldMap();
    } else {
        return false;
    }
    return true;
}

void HomeScene::Dispose() {
    engine::Gestures& gestures = engine::Gestures::Instance();
    // Left in place, these hooks would call into a scene that is gone.
    gestures.fingerDown.RemoveAllOf(*this);
    gestures.fingerUp.RemoveAllOf(*this);
    gestures.fingerMoveBegin.RemoveAllOf(*this);
    for (const Ref<HomeObjectTitle>& title : titleList.Values()) {
        // A title may have been destroyed already, so empty entries are skipped.
        if (title) ResourcesManager::DestorySceneObject(title->Host());
    }
    GameScene::Dispose();
}

}  // namespace nightreap
