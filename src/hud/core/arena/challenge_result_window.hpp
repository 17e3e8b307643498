#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The waves, score and gold of a challenge run. Closing it leads home.
class ChallengeResultWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnClose(Ref<Node> button) override;
    void Describe(engine::Fields& field) override;

    /// It stays hidden for `delayShowTime` seconds.
    void ShowData(int wave, int score, int gold, int delayShowTime);

private:
    void ShowResultWind();

    Ref<ui::Label> labScore;
    Ref<ui::Label> labLun;
    Ref<ui::Label> labGold;
};

}  // namespace nightreap
