/*
 * Drives the windows that cover the screen during a wait. Show schedules the title and icon to
 * appear half a second later, and OnClose calls that off and hides the node. The two share
 * isLoading, so further calls to Show within one wait change nothing.
 */
#include "hud/core/boxes/loading_win.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kMaskAlpha = 0.1f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(LoadingWin);
REGISTER_COMPONENT(LoadingADWin);

void WaitingWindow::OnAwake() {
    BaseWindow::OnAwake();
    if (const Ref<Node> mask = AddMask()) ui::SetAlpha(mask, kMaskAlpha);
}

void LoadingWin::OnAwake() {
    SetCaption(Host().At("Label"), "LABLE_16");
    WaitingWindow::OnAwake();
}

void LoadingWin::Show() {
    // A repeated call must not restart the delay, or frequent calls would keep putting the reveal
    // off.
    if (std::exchange(isLoading, true)) return;
    ShowContent(false);
    Cancel(&LoadingWin::OnShow);
    After(kRevealSeconds, &LoadingWin::OnShow);
}

void LoadingWin::OnShow() {
    ui::BringForward(*this);
    ShowContent(true);
}

void LoadingWin::ShowContent(bool shown) {
    ui::Show(title, shown);
    ui::Show(LoadingIcon, shown);
}

void LoadingWin::OnClose(Ref<Node> /*button*/) {
    Cancel(&LoadingWin::OnShow);
    Host().SetActive(false);
    isLoading = false;
}

void LoadingWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("title", title);
    field("LoadingIcon", LoadingIcon);
}

}  // namespace nightreap
