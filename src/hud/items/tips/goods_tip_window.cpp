/*
 * Wires the tip's three buttons to one handler, OnButtonClick, which closes the window, and lists
 * its nodes by name after those of BaseWindow.
 */
#include "hud/items/tips/goods_tip_window.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(GoodsTipWindow);

void GoodsTipWindow::Initialize() {
    for (const Ref<Node>& button : {btn1, btn2, btn3}) ui::OnClick(button, {this, &GoodsTipWindow::OnButtonClick});
}

void GoodsTipWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btn1", btn1);
    field("btn2", btn2);
    field("btn3", btn3);
    field("labContent", labContent);
}

}  // namespace nightreap
