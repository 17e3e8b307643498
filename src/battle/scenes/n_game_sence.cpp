/*
 * Sets up a battle, leads it from area to area and takes it down again. Loading looks up the map,
 * enters area 1, applies the difficulty, then builds HUD, camera and fighters before it calls
 * `InitInfo`, which derived scenes override to begin in their own way. `EnterArea` sets the state
 * that the other steps read: the current area, its door and lock, and the wave counter. `Dispose`
 * withdraws the scene's handlers and drops its records before the base cleans up.
 */
#include "battle/scenes/n_game_sence.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/effects/effect_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/camera/camera_effect.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/camera/camera_shake.hpp"
#include "game/base/character/character.hpp"
#include "game/base/hubs.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/control_panel_window.hpp"
#include "hud/core/fight/enter_area_win.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/rewards/player_level_up_win.hpp"

namespace nightreap {
namespace {

/// After the first few maps a new player is led back to the hub, not to the world map.
bool IsOpeningMap(const SceneInfoVo& scene) { return scene.cityId == 1 && scene.id >= 101 && scene.id <= 103; }

// An empty name means that the area has no such object, and gives null. The name "gate1" is looked
// up as "door/gate1".
Ref<Node> FindUnderDoors(const std::string& name) { return name.empty() ? nullptr : Node::FindInScene("door/" + name); }

}  // namespace

// The order matters. `EnterFirstArea` finds the map that `ApplyDifficulty` reads and the area that
// the camera is aimed by. The control panel and joystick must exist before `AddMainPlayer`, which
// resets both, and the player before `AddFriend`, which copies his enemies to the robots.
// `InitInfo` comes after them, so that waves start with the fighters in place.
void NGameSence::OnSceneLoaded() {
    SceneManager& switcher = SceneManager::Instance();
    FightCalculate::Instance().isPvP = false;
    SceneType = GameSenceType::MMO_SENCE;
    // False for maps 101 to 103 of city 1; map 104, or any map of another city, gives true.
    switcher.isBack = !IsOpeningMap(*switcher.CurSceneInfoVo);
    EnterFirstArea();
    ApplyDifficulty();

    ShowWindow("KillBoldPanel");
    mControlPanelWindow = ShowWindow<ControlPanelWindow>("ControlPanelWindow");
    mJoystick = ShowWindow<Joystick>("Joystick");
    AddCamera();
    mArrow = ResourcesManager::Instance().InstantiateEffect("xunlujiantou");
    // It has no direction until the waves begin.
    if (mArrow) mArrow->SetActive(false);

    MakeTryEquip();
    AddProps();
    AddMainPlayer();
    AddFriend();
    InitInfo();
    StoAllAI(false);
    // Checked after `InitInfo`, because a derived scene may hide the panel there and play the
    // music on a window of its own, as the arena does.
    if (mControlPanelWindow->Host().IsActive()) PlaySound(CurMapVO->bgSound, mControlPanelWindow->Host());
    DropManager::Instance().Reset();
    GameScene::OnSceneLoaded();
}

void NGameSence::InitInfo() {
    StartShowMonster();
    GameScene::InitInfo();
}

void NGameSence::EnterFirstArea() {
    const SceneInfoVo& scene = *SceneManager::Instance().CurSceneInfoVo;
    CurCityVO = MapManager::Instance().GetCityVOById(scene.cityId);
    CurMapVO = CurCityVO->GetMapVo(scene.id);
    isOver = false;
    EnterArea(1);
}

// `id` counts from 1 and must name an area of the map, as the area is used at once. The wave
// counter restarts at 1, since wave 0 holds the props.
void NGameSence::EnterArea(int id) {
    CanNextArea = false;
    _curAreaCount = id;
    CurArea = CurMapVO->GetAreaVO(id);
    doorObj = FindUnderDoors(CurArea->doorname);
    lockObj = FindUnderDoors(CurArea->lockname);
    _curMonsterTimes = 1;
}

// `dropId` is a reference, so the assignments write straight into `DropManager`. On the middle
// level a map whose `middle` is 5 adds 5 levels to spawned monsters and uses `dropid1`. The normal
// level adds none.
void NGameSence::ApplyDifficulty() {
    int& dropId = DropManager::Instance().dropId;
    switch (SceneManager::Instance().CurFubenLevel) {
        case FUBEN_LEVEL::NORMAL: std::tie(addLevel, dropId) = std::pair(0, CurMapVO->dropid); break;
        case FUBEN_LEVEL::MIDDLE: std::tie(addLevel, dropId) = std::pair(CurMapVO->middle, CurMapVO->dropid1); break;
        case FUBEN_LEVEL::DIFFICULT: std::tie(addLevel, dropId) = std::pair(CurMapVO->difficult, CurMapVO->dropid2);
    }
}

void NGameSence::AddCamera() {
    cameraGo = ResourcesManager::Instance().InstantiateTemplate("Prefab/Camera");
    cameraGo->Get<CameraFollow>()->lookAtOffset = 1;
    AimCamera();
    CameraShakeManager::Instance().SetCamera(*cameraGo);
    cameraGo->Add<EffectCameraControll>();
    engine::tween::FadeScreenFrom(1, {.time = 1});
}

void NGameSence::AimCamera() const {
    cameraGo->Get<CameraFollow>()->SetPosition(VectorUtils::String2Vet3(CurArea->cameraoffset));
}

// The caller must have ruled out the last area. Friends and camera are placed from `CurArea`, so
// both steps follow `EnterArea`; the first wave starts after them.
void NGameSence::OnGotoNextArea() {
    ClearRobot();
    if (isCleanGold) DropManager::Instance().Clean();
    EnterArea(_curAreaCount + 1);
    MoveFriend();
    AimCamera();
    if (CurMapVO->type == GameSenceType::MMO_SENCE) ShowAreaBanner("areaTip", "%area%", 0);
    if (CurMapVO->type == GameSenceType::CHALLENGE_SENCE) ShowAreaBanner("challengeTip", "%wave%", 0);
    GetNextWaveMonster();
    FightCalculate::Instance().killTime = engine::Time::Now();
}

// Past the last area the lookup gives null, which becomes the zero vector.
Vec3 NGameSence::GetNextAreaPos() {
    const Shared<AreaVO> next = CurMapVO->GetAreaVO(_curAreaCount + 1);
    return next ? VectorUtils::String2Vet3(next->playerPos) : Vec3();
}

// Area ids count from 1: of three areas, the one with id 3 is the last.
bool NGameSence::IsLastArea() const { return CurArea->id >= std::ssize(CurMapVO->areas); }

// Keeps the HUD, the camera and the difficulty from loading. The area is reset before the first
// wave is fetched, so that the wave counter is back at 1. `AddMainPlayer` destroys a remaining
// player before it makes the new one.
void NGameSence::ReEnterScence() {
    if (isCleanGold) DropManager::Instance().Clean();
    CheckTryEquip();
    EnterFirstArea();
    GetNextWaveMonster();
    AddMainPlayer();
    FightCalculate::Instance().Reset();
}

void NGameSence::LeaveFight() { SceneManager::Instance().EnterHomeScence(); }

// `LeaveFight` is virtual, so a derived scene's own way of leaving is the one offered.
void NGameSence::OnResultLost() { wayOut_.Take({this, &NGameSence::LeaveFight}); }

void NGameSence::OfferWayOut(bool isOffered) { mControlPanelWindow->OfferExit(isOffered); }

// The area's id fills the placeholder, so in the challenge area 3 is announced as wave 3.
void NGameSence::ShowAreaBanner(const std::string& key, std::string_view placeholder, float delay) {
    ShowSceneMessage(TextOf(key, {{"%name%", CurMapVO->name}, {placeholder, CurArea->id}}), delay);
}

void NGameSence::ShowSceneMessage(const std::string& msg, float delay, float showTime) {
    // Made for the first message and used again for later ones.
    if (!enterAreaWin) enterAreaWin = ShowWindow<EnterAreaWin>("EnterAreaWin");
    enterAreaWin->SetMessage(msg, delay, showTime);
}

void NGameSence::FadeControls(float alpha, float seconds) const {
    ui::FadeTo(mControlPanelWindow, alpha, seconds);
    ui::FadeTo(mJoystick, alpha, seconds);
}

void NGameSence::SetAutoFlight(bool isAuto) { mControlPanelWindow->SetAutoFlight(isAuto); }

// The flag is shared by the controllers rather than held by each, so one call stops or frees them
// together. Loading clears it, or a stop from an earlier fight would carry over.
void NGameSence::StoAllAI(bool isStop) { BaseAIController::isStop() = isStop; }

void NGameSence::OnPlayerLevelUp(int oldLevel, int newLevel) {
    ShowWindow<PlayerLevelUpWin>("PlayerLevelUpWin")->ShowData(oldLevel, newLevel);
}

void NGameSence::Dispose() {
    EffectManager::Instance().Clean();
    // `MainManager` is a singleton that would go on calling into this scene if its handlers
    // stayed.
    MainManager& main = MainManager::Instance();
    main.OnFixedUpdateDelegateEvent.RemoveAllOf(*this);
    main.OnDelayCallDelegateEvent.RemoveAllOf(*this);
    DelegateFuben::Instance().RemoveAppear({this, &NGameSence::BossAppear});
    // These two are no windows that the base would close, and the HUD outlives the level.
    ResourcesManager::DestorySceneObject(mBossAppera);
    ResourcesManager::DestorySceneObject(mBossEffectMask);
    _curWaveMonsterVOList.clear();
    _curAreaMonsterVO = nullptr;
    boss = nullptr;
    RoleManager::Instance().EndFight();
    // The base goes last, once handlers and boss objects are gone.
    GameScene::Dispose();
}

}  // namespace nightreap
