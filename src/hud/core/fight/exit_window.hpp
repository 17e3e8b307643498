#pragma once

#include "hud/core/base_window.hpp"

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

    Ref<Node> btnExit;
    Ref<Node> btnContinue;
};

}  // namespace nightreap
