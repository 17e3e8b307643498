#include "hud/core/boxes/tip_win.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kReadingSeconds = 3;

}  // namespace

REGISTER_COMPONENT(TipWin);

void TipWin::OnStart() {
    BaseWindow::OnStart();
    After(kReadingSeconds, &TipWin::HideClose);
}

void TipWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("Messsage", Messsage);
}

}  // namespace nightreap
