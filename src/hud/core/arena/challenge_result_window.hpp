#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

/// The waves, score and gold of a challenge run. Its button leads home.
class ChallengeResultWindow final : public BaseWindow {
public:
    void Initialize() override;
    void Describe(engine::Fields& field) override;

    /// It stays hidden for `delayShowTime` seconds.
    void ShowData(int wave, int score, int gold, int delayShowTime);

private:
    void ShowResultWind();
    void OfferWayHome(bool isOffered);

    Ref<ui::Label> labScore;
    Ref<ui::Label> labLun;
    Ref<ui::Label> labGold;
    Ref<Node> btnOK;
    /// The result goes with the scene, so that a refused way home leaves its button on.
    WayOn wayHome_{{this, &ChallengeResultWindow::OfferWayHome}};
};

}  // namespace nightreap
