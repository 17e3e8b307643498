/*
 * Takes a banner through parking, slide-in, hold and slide-out, each stage timing the next, and
 * hides it at the end.
 */
#include "hud/core/fight/enter_area_win.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kBannerSlideSeconds = 0.3f;
constexpr float kHideSeconds = 1.3f;

}  // namespace

REGISTER_COMPONENT(EnterAreaWin);

void EnterAreaWin::OnStart() {
    BaseWindow::OnStart();
    ui::BringForward(*this);
}

void EnterAreaWin::SetMessage(const std::string& message, float delay, float seconds) {
    // The pending calls and the running slide belong to the previous message, and either could
    // move or hide the banner under the new one.
    CancelAllCalls();
    ui::StopTweens(*this);
    showTime = seconds;
    ui::Show(*this);
    ui::Place(*this, -ParkingDistance(), 0);
    labMessage->SetText(message);
    After(delay, &EnterAreaWin::MoveIn);
}

void EnterAreaWin::MoveIn() {
    ui::MoveTo(*this, {}, kBannerSlideSeconds);
    // The hold counts from the start of the slide: of 1.3 seconds, 0.3 go to the slide and 1 is
    // left at rest.
    After(showTime, &EnterAreaWin::MoveOut);
}

void EnterAreaWin::MoveOut() {
    ui::MoveTo(*this, {ParkingDistance(), 0, 0}, kBannerSlideSeconds);
    After(kHideSeconds, &EnterAreaWin::SetDisable);
}

void EnterAreaWin::SetDisable() { ui::Show(*this, false); }

void EnterAreaWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labMessage", labMessage);
}

}  // namespace nightreap
