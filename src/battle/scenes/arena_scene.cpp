/*
 * Runs a duel against a computer-driven copy of another player's record, on top of the ordinary
 * battle scene. The base's loading calls `InitInfo`, which places a locked opponent and opens the
 * duel's panel; the panel's start event then unlocks it. A death of either duellist or a time-out
 * ends in `Decide`, which lets the first result through, stores it in `ArenaManager` and submits
 * it. The server's reply returns through `OnReceiveServerData` and fills the panel.
 */
#include "battle/scenes/arena_scene.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/other_player_character.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "battle/scenes/fighter_ai.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/arena/arena_panel_window.hpp"
#include "hud/core/arena/arena_standing.hpp"
#include "hud/core/fight/control_panel_window.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/fight/player_info_bar.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/arena_commands.hpp"

namespace nightreap {
namespace {

constexpr Vec2 kOpponentTile{34, 48};
constexpr float kDuellistYaw = 45;
constexpr float kJoystickFadeSeconds = 0.2f;

}  // namespace

// The level is set before the base loads, because `ApplyDifficulty` reads it there. The rest must
// wait: the base sets `isPvP` to false, and `arenaPanelWindow` exists only after the base has
// called `InitInfo`. The music is started here on the duel's panel, since the base plays it only
// while the control panel is active.
void ArenaScene::OnSceneLoaded() {
    SceneManager::Instance().CurFubenLevel = FUBEN_LEVEL::NORMAL;
    NGameSence::OnSceneLoaded();
    PlaySound(CurMapVO->bgSound, arenaPanelWindow->Host());
    ArenaManager::Instance().isBack = true;
    FightCalculate::Instance().isPvP = true;
    StoAllAI(false);
}

void ArenaScene::InitInfo() {
    ui::Show(mControlPanelWindow, false);
    const Shared<PlayerBaseVo> opponent = ArenaManager::Instance().OtherPlayerBaseVO;
    AddOpponent(opponent);
    // Removed again by the base's `Dispose`, which drops the handlers this scene has on the event.
    MainManager::Instance().OnFixedUpdateDelegateEvent.Add(this, &NGameSence::ShowArrow);
    FightCalculate::Instance().Reset();

    arenaPanelWindow = ShowWindow<ArenaPanelWindow>("ArenaPanelWindow");
    arenaPanelWindow->playerInfoBar->playerVo = RoleManager::Instance().roleBaseInfo();
    arenaPanelWindow->otherPlayerInfoBar->playerVo = opponent;
    arenaPanelWindow->OnArenaStart.Add(this, &ArenaScene::OnArenaStart);
    // Alpha 0 in zero seconds hides the joystick at once; `OnArenaStart` fades it back in.
    ui::FadeTo(mJoystick, 0, 0);
    Player->Host().SetRotation(engine::Euler({0, kDuellistYaw, 0}));
}

// The record must not carry the player's own id, which `OnAddPlayer` ignores. A friend under the
// same id has to go first, or `OnAddPlayer` would just move that robot and leave `otherPlayer`
// unchanged.
void ArenaScene::AddOpponent(const Shared<PlayerBaseVo>& record) {
    // A friend who came along on the last map cannot fight on both sides.
    if (const Ref<Character> robot = PlayerDic.Get(record->id)) {
        PlayerDic.Remove(record->id);
        robot->Destroy();
    }
    record->x = kOpponentTile.x;
    record->y = kOpponentTile.y;
    OnAddPlayer(record);
    // Set before `AddFighterAI`, which copies both values into the controller. The mask takes in
    // friend robots as well as the player.
    otherPlayer->EnmenyLayer = engine::MaskOf({Layers::PLAYER, Layers::ROBOT});
    otherPlayer->EnmenyTag = Tags::PLAYER;

    Node& body = otherPlayer->Host();
    body.SetLayerOfTree(engine::LayerNamed(Layers::MONSTER));
    body.tag = Tags::MONSTER;
    playerAIController = AddFighterAI<ArenaAIController>(*otherPlayer, *record, otherPlayer->moveSpeed());
    otherPlayer->playerAIController = playerAIController;
    // Holds the opponent still through the countdown, until `OnArenaStart`.
    playerAIController->Lock();
    body.LookAt(VectorUtils::String2Vet3(CurArea->playerPos));
}

void ArenaScene::OnArenaStart() {
    ui::FadeTo(mJoystick, 1, kJoystickFadeSeconds);
    playerAIController->UnLock();
}

// The death of a friend robot matches neither id and decides nothing.
void ArenaScene::OnPlayerDeath(int id) {
    if (id == RoleManager::Instance().roleBaseInfo()->id) return Decide(ArenaResult::LOST);
    if (id == ArenaManager::Instance().OtherPlayerBaseVO->id) Decide(ArenaResult::WON);
}

void ArenaScene::OnTimeOut() {
    ui::Show(mControlPanelWindow, false);
    SetAutoFlight(false);
    otherPlayer->StopAttack();
    playerAIController->Lock();
    Decide(ArenaResult::TIMED_OUT);
}

// `std::exchange` raises the flag and returns its old value, so just the first call goes on: if
// the opponent dies and the player falls a moment later, WON stands and LOST is dropped. The
// result is stored before the submission, which reads it from `ArenaManager`.
void ArenaScene::Decide(int result) {
    if (std::exchange(isDeath, true)) return;
    ArenaManager::Instance().arena_result = result;
    arenaPanelWindow->StopArenaTimer();
    submitArenaResult();
}

void ArenaScene::submitArenaResult() {
    const ArenaManager& arena = ArenaManager::Instance();
    // Arena id and result, joined by a bar: id 12 with result 1 is sent as "12|1".
    SendDataToServer(NetWorkCMD::ARENA_SUBMIT_RESULT,
                     Make<CCMD49004>(fmt::format("{}|{}", arena.arena_Id, arena.arena_result)));
}

void ArenaScene::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::ARENA_SUBMIT_RESULT) OnServerCallBack(*data.As<SCMD49004>());
}

void ArenaScene::OfferWayOut(bool isOffered) {
    ui::Show(arenaPanelWindow, !isOffered);
    NGameSence::OfferWayOut(isOffered);
}

void ArenaScene::OnServerCallBack(const SCMD49004& reply) {
    arenaPanelWindow->ShowResultData(reply.result, reply.getScore, reply.getHonour, reply.getScore1, reply.getHonour1);
    SaveArenaStanding(reply.arena_rank, reply.arena_score, reply.getHonour);
}

}  // namespace nightreap
