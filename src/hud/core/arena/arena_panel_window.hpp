#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/countdown.hpp"

namespace nightreap {

class ArenaResultWindow;
class PlayerInfoBar;

/// The overlay of an arena fight: both fighters' health, the opening countdown and the clock. It opens the result.
class ArenaPanelWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void Describe(engine::Fields& field) override;

    void StopArenaTimer() { fightTime.Stop(); }
    /// The gains are the player's and then the opponent's. The result shows a moment later, and leads home.
    void ShowResultData(int result, int score, int honour, int score1, int honour1);

    Ref<PlayerInfoBar> playerInfoBar;
    Ref<PlayerInfoBar> otherPlayerInfoBar;
    /// The opening countdown has ended.
    DelegateEvent OnArenaStart;

private:
    void ArenaBeginTime();
    void ArenaTimer();
    void ShowResultWind();

    Ref<ui::Label> labTimer;
    Ref<ui::Label> labArenaTime;
    Ref<ArenaResultWindow> arenaResultWindow;
    Countdown fightTime{*this, {this, &ArenaPanelWindow::ArenaTimer}};
    /// The calls of the opening countdown that have been shown.
    size_t timerIndex = 0;
};

}  // namespace nightreap
