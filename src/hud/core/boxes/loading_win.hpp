#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Base of the windows that hold off touches during a wait, behind a mask that is barely seen.
class WaitingWindow : public BaseWindow {
public:
    WaitingWindow() { isModle = true; }

    void OnAwake() override;
};

/// The loading indicator. It is made once and then only shown and hidden.
class LoadingWin final : public WaitingWindow {
public:
    void OnAwake() override;
    /// The first wait shows nothing for a moment, in case it is a short one.
    void Show();
    void OnShow();
    void OnClose(Ref<Node> button = {}) override;

    void Describe(engine::Fields& field) override;

    Ref<ui::Label> title;

private:
    void ShowContent(bool shown);

    Ref<Node> LoadingIcon;
    bool isLoading = false;
};

/// Shown while an advert loads.
class LoadingADWin final : public WaitingWindow {};

}  // namespace nightreap
