#pragma once

#include "game/base/records/fwd.hpp"
#include "hud/core/base_window.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

/// Who won an arena fight, and what it brought each of the two. Its button leads home.
class ArenaResultWindow final : public BaseWindow {
public:
    void Initialize() override;
    void Describe(engine::Fields& field) override;

    /// The gains are the player's and then the opponent's.
    void ShowData(int result, int score, int honour, int score1, int honour1);
    /// The sound of a win or a loss.
    void PlayVerdict();

private:
    /// `side` is 1 for the player and 2 for the opponent, as in the names of the card's widgets.
    void ShowFighter(int side, const PlayerBaseVo& fighter, int score, int honour);
    void OfferWayHome(bool isOffered);

    Ref<Node> labTitle1;
    Ref<Node> labTitle2;
    Ref<ui::Label> labBack;
    Ref<Node> btnOK;
    bool isWin = false;
    /// The card goes with the scene, so that a refused way home leaves its button on.
    WayOn wayHome_{{this, &ArenaResultWindow::OfferWayHome}};
};

}  // namespace nightreap
