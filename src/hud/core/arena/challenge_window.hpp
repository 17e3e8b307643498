#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/countdown.hpp"

namespace nightreap {

struct SCMD59001;

/// The wave challenge's weekly ranking, the player's record and the runs that are left. A run starts here.
class ChallengeWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void Describe(engine::Fields& field) override;

private:
    void TakeInfo(const SCMD59001& reply);
    void ShowInfo();
    void ChallengeNumRestoreTime();
    void EnterRun();
    static void OnViewAward();

    Ref<Node> listContent;
    Ref<Node> labEmpty;
    Ref<ui::Label> labChallengeInfo;
    Ref<ui::Label> labChallengeTime;
    Ref<Node> btnViewAward;
    Ref<Node> btnStart;
    Countdown challengeNumTimer{*this, {this, &ChallengeWindow::ChallengeNumRestoreTime}};
};

}  // namespace nightreap
