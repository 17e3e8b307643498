#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The screen that covers a scene switch and shows how far it has come.
class SceneLoadingWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnClose(Ref<Node> button = {}) override;
    void LoadingSenceDelegateEvent(const std::string& message, int percent);

    void Describe(engine::Fields& field) override;

private:
    Ref<ui::Slider> ProgressBar;
    Ref<ui::Label> labMessage;
};

}  // namespace nightreap
