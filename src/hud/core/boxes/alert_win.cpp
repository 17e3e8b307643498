#include "hud/core/boxes/alert_win.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kButtonX = 100;
constexpr float kButtonY = -95;

}  // namespace

REGISTER_COMPONENT(AlertWin);

void AlertWin::Initialize() {
    SetCaption(Host().At("Anchor/Label"), "LABLE_147");
    SetCaption(Messsage, "LOADING");
    SetCaption(OKBtn->At("Label"), "BTNOK");
    SetCaption(CancleBtn->At("Label"), "BTNCANCEL");
    ui::OnClick(OKBtn, {this, &AlertWin::OnOK});
    ui::OnClick(CancleBtn, {this, &AlertWin::OnCancle});
}

void AlertWin::SetType(AlertMessageType type) {
    _type = type;
    if (type == AlertMessageType::TIP) return;
    const bool canCancel = type == AlertMessageType::OKAndCancel;
    ui::Show(OKBtn);
    ui::Place(OKBtn, canCancel ? -kButtonX : 0, kButtonY);
    ui::Show(CancleBtn, canCancel);
    ui::Place(CancleBtn, kButtonX, kButtonY);
}

void AlertWin::OnStart() {
    BaseWindow::OnStart();
    ShowOnTop();
}

void AlertWin::OnOK() {
    OnOKEvent();
    Close();
}

void AlertWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("Messsage", Messsage);
    field("OKBtn", OKBtn);
    field("CancleBtn", CancleBtn);
}

}  // namespace nightreap
