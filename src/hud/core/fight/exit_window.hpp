#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

/// The pause dialog. The game is paused by its opener, and resumed by either button.
class ExitWindow final : public BaseWindow {
public:
    ExitWindow() { isModle = true; }

    void Initialize() override;
    void Describe(engine::Fields& field) override;

private:
    void OnExit();
    void OnContinue();
    void OfferWays(bool isOffered);

    Ref<Node> btnExit;
    Ref<Node> btnContinue;
    /// Leaving for home keeps the dialog up until home replaces the fight, so that a refused way home leaves it.
    WayOn wayHome_{{this, &ExitWindow::OfferWays}};
};

}  // namespace nightreap
