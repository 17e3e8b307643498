/*
 * Lets the player choose one of two pods, creates the role and logs in with it. Update holds back
 * until the intro is over, then selects the first pod and listens for taps. The window's events
 * drive the rest: OnBeginCreateRole ends the choosing and opens the pod, and OnSendCreateRole
 * sends the request. An accepted CREATE_ROLE reply leads to SendLogin, and a LOGIN reply with
 * player data enters the game.
 */
#include "battle/start/create_role_scene.hpp"

#include "battle/home/room_picking.hpp"
#include "battle/start/login.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_type.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/start/create_role_window.hpp"
#include "net/commands/account_commands.hpp"
#include "net/net_manager.hpp"

namespace nightreap {
namespace {

/// The camera is on its way through the door for this long.
constexpr float kIntroSeconds = 2.8f;
/// The part of a pod that sinks when it opens, and how far.
constexpr const char* kTank = "shuigangYD";
// A local height, measured from the 0 to which ResetPod returns the part.
constexpr float kOpenHeight = -1.15f;

// The last two nodes exclude each other: one is shown exactly when the other is hidden.
void ShowSelected(Node& pod, bool selected) {
    ui::ShowAt(pod, "shuigangXZ", selected);
    ui::ShowAt(pod, "shuigangYD/shui", !selected);
    ui::ShowAt(pod, "shuigangYD/shuixz", selected);
}

void ShowOpening(Node& pod, bool opening) {
    ui::ShowAt(pod, "penqi", opening);
    ui::ShowAt(pod, "shuigangQD", opening);
}

void ResetPod(Node& pod) {
    ShowOpening(pod, false);
    ShowSelected(pod, false);
    Node& tank = pod.At(kTank);
    // Undoes the sinking from OnBeginCreateRole and leaves the other two axes as they are.
    ui::Place(tank, tank.LocalPosition().x, 0, tank.LocalPosition().z);
}

// Expects the scene to hold a node of that name, which is used at once.
Ref<Node> PreparePod(std::string_view name) {
    const Ref<Node> pod = Node::FindInScene(name);
    pod->SetLayer(LayerType::LayerMapSystem);
    ui::ShowAt(pod, "shuigangXZ", false);
    return pod;
}

}  // namespace

void CreateRoleScene::OnSceneLoaded() {
    GameScene::OnSceneLoaded();
    door = Node::FindInScene("sysmen/systongdao");
    sysshuigang = PreparePod("sysshuigang");
    sysshuigang2 = PreparePod("sysshuigang2");

    createRoleWindow = ShowWindow<CreateRoleWindow>("CreateRoleWindow");
    createRoleWindow->OnOpenDoorDelegateEvent.Add(this, &CreateRoleScene::OnOpenDoor);
    createRoleWindow->OnBeginCreateRoleDelegateEvent.Add(this, &CreateRoleScene::OnBeginCreateRole);
    createRoleWindow->OnCreateRoleDelegateEvent.Add(this, &CreateRoleScene::OnSendCreateRole);
    // The intro is timed from here, once the window is up and its events are connected.
    startTime = engine::Time::Now();

    AudioManager::Instance().PlayEffect();
    PlaySound(SoundType::CREATE_ROLE_BG, HUDManager::Instance().mHUDCamera->Host());
    AudioManager::Instance().PlayBg();
}

void CreateRoleScene::OnOpenDoor() { PlaySound(SoundType::CREATE_ROLE_OPEN_DOOR, door); }

void CreateRoleScene::Update() {
    // With a startTime of 10, neither the default choice nor a tap counts until the clock has
    // passed 12.8.
    if (!canSelRole || engine::Time::Now() <= startTime + kIntroSeconds) return;
    // The exchange lets this run a single time, in the first frame after the intro, so it cannot
    // override a later choice by the player.
    if (!std::exchange(selDefault, true)) SelectObject(sysshuigang);
    CheckClick();
}

void CreateRoleScene::CheckClick() {
    const std::vector<engine::Touch>& touches = engine::Input::Instance().touches();
    // Acts when a lone finger is lifted; a touch that is still down or one among several is
    // ignored.
    if (touches.size() != 1 || touches.front().phase != engine::TouchPhase::Ended) return;
    const Ref<Node> object = PickRoomObject(touches.front().position);
    if (!object) return;
    // The old pod is reset before the new choice is shown, so two pods never look selected
    // together. Tapping the chosen pod resets it and selects it afresh.
    if (const Ref<Node> pod = std::exchange(selObject, nullptr)) ResetPod(*pod);
    SelectObject(object);
}

void CreateRoleScene::SelectObject(Ref<Node> object) {
    // Other objects that can be picked are ignored, so the window hears only of the two pods.
    if (object != sysshuigang && object != sysshuigang2) return;
    ShowSelected(*object, true);
    createRoleWindow->OnSelRole(object == sysshuigang ? SexType::BOY : SexType::GIRL);
    selObject = object;
    PlaySound(SoundType::CREATE_ROLE_SELECT_ROLE, object);
}

void CreateRoleScene::OnBeginCreateRole() {
    // Starts the new role with the NORMAL level saved for each city.
    for (const int cityId : MapManager::Instance().CityDic.Keys()) {
        LocalDataManager::Instance().SaveFuBenModel(cityId, FUBEN_LEVEL::NORMAL);
    }
    // Stops Update from taking taps, so the choice stays fixed while the pod opens.
    canSelRole = false;
    createRoleWindow->HideBarPanle();
    if (!selObject) return;

    using namespace engine::tween;
    ShowOpening(*selObject, true);
    Node& tank = selObject->At(kTank);
    // Lasts as long as the window's own opening effect, and moves in local space so that the pod's
    // place in the scene does not matter.
    MoveAxisTo(tank, Axis::Y, kOpenHeight, {.time = CreateRoleWindow::beginEffectTime, .space = Space::Local});
    PlaySound(SoundType::CREATE_ROLE_STEAM, tank);
    PlaySound(SoundType::CREATE_ROLE_SELECT_ROLE, selObject);
}

// The server and the account come from RoleManager and have to be set by now; the looks, name and
// career come from the role that the window passes in.
void CreateRoleScene::OnSendCreateRole(const BaseRoleVo& role) {
    const RoleManager& roles = RoleManager::Instance();
    const auto request = Make<CCMD10003>();
    request->serverSN = roles.currentServer->sn;
    request->accid = roles.AccountInfo->accId;
    request->accname = roles.AccountInfo->nickName;
    request->career = role.Career;
    request->realm = role.Realm;
    request->sex = role.Sex;
    request->nickName = role.Name;
    request->hair = role.hair;
    request->face = role.face;
    SendDataToServer(NetWorkCMD::CREATE_ROLE, request);
}

// Replies to other commands are ignored here.
void CreateRoleScene::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::CREATE_ROLE) OnCreateRoleCallBack(*data);
    if (cmd == NetWorkCMD::LOGIN) OnLoginCallBack(*data);
}

void CreateRoleScene::OnCreateRoleCallBack(const BaseCommand& reply) {
    // A refusal comes as a message, which the player has been shown.
    if (!reply.infoMsg.empty()) return createRoleWindow->ShowBarPanle();
    // Set before the login is sent, so it already holds when the reply arrives.
    NetManager::Instance().isNewUser = true;
    ShowLoading(true);
    SendLogin();
}

void CreateRoleScene::OnLoginCallBack(const BaseCommand& reply) {
    // A reply without player data changes nothing, and the scene stays.
    if (!reply.playerInfo) return;
    BeginPlaying();
    SceneManager::Instance().EnterNewStepScence();
}

}  // namespace nightreap
