/*
 * Runs the arena fight's overlay from the opening calls to the result. OnStart sets the clock and
 * schedules ArenaBeginTime, which shows the calls, starts the clock and raises OnArenaStart. From
 * then on ArenaTimer refreshes the clock and tells the scene when time is up. ShowResultData
 * prepares the result out of sight and reveals it after a delay.
 */
#include "hud/core/arena/arena_panel_window.hpp"

#include "battle/scenes/arena_scene.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "hud/core/arena/arena_result_window.hpp"
#include "hud/core/fight/player_info_bar.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr std::array kOpeningCalls{"3", "2", "1", "READY", "GO"};
constexpr float kCallSeconds = 1;
constexpr float kCallGrowSeconds = 0.5f;
constexpr int kOpeningSound = 1142;
constexpr float kArenaResultDelay = 2;

}  // namespace

REGISTER_COMPONENT(ArenaPanelWindow);

void ArenaPanelWindow::Initialize() { labTimer->SetText(""); }

void ArenaPanelWindow::OnStart() {
    // The opening countdown is part of the fight's time.
    fightTime.Set(engine::ToInt(ArenaManager::Instance().fightTime * 60.0));
    // A fightTime of 3 in the manager gives 180 here.
    labArenaTime->SetText(fightTime.Text());
    After(kCallSeconds, &ArenaPanelWindow::ArenaBeginTime);
    BaseWindow::OnStart();
}

// Schedules itself anew for each call. "3" appears one second after OnStart and "GO" after five;
// the run at six seconds hides the label and starts the fight.
void ArenaPanelWindow::ArenaBeginTime() {
    if (timerIndex == kOpeningCalls.size()) {
        ui::Show(labTimer, false);
        fightTime.Start();
        return OnArenaStart();
    }
    if (timerIndex == 0) PlaySound(kOpeningSound, Host());
    labTimer->SetText(kOpeningCalls.at(timerIndex++));
    // The scale is reset for each call, so that each one grows afresh. Growing takes half of the
    // call's second.
    labTimer->Host().SetLocalScale({});
    ui::ScaleTo(labTimer, 1, kCallGrowSeconds);
    After(kCallSeconds, &ArenaPanelWindow::ArenaBeginTime);
}

void ArenaPanelWindow::ArenaTimer() {
    labArenaTime->SetText(fightTime.Text());
    if (fightTime.IsOver()) CurrentScene().As<ArenaScene>()->OnTimeOut();
}

void ArenaPanelWindow::ShowResultData(int result, int score, int honour, int score1, int honour1) {
    arenaResultWindow = ShowWindow<ArenaResultWindow>("ArenaResultWindow");
    // Hidden before ShowData, which plays the verdict at once in an active window. The sound thus
    // waits for ShowResultWind.
    ui::Show(arenaResultWindow, false);
    arenaResultWindow->ShowData(result, score, honour, score1, honour1);
    After(kArenaResultDelay, &ArenaPanelWindow::ShowResultWind);
}

void ArenaPanelWindow::ShowResultWind() {
    ui::Show(arenaResultWindow);
    arenaResultWindow->PlayVerdict();
}

void ArenaPanelWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labTimer", labTimer);
    field("labArenaTime", labArenaTime);
    field("playerInfoBar", playerInfoBar);
    field("otherPlayerInfoBar", otherPlayerInfoBar);
}

}  // namespace nightreap
