#include "hud/home/start/net_error_window.hpp"

#include "hud/core/window_kit.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

REGISTER_COMPONENT(NetErrorWindow);

void NetErrorWindow::Initialize() {
    SetCaptions(
        *this,
        {{"Anchor/Label", "LABLE_9"}, {"Anchor/btnOK/Label", "LABLE_8"}, {"Anchor/btnCancel/Label", "LABLE_145"}});
    SetCaption(labMesssage, "NET_CONNECT_FUAILED");
    ui::OnClick(btnOK, {this, &NetErrorWindow::OnOK});
}

void NetErrorWindow::OnStart() {
    BaseWindow::OnStart();
    ShowOnTop();
}

void NetErrorWindow::OnOK() {
    isOK = true;
    NetManager::Instance().RePostData();
    Close();
}

void NetErrorWindow::OnClose(Ref<Node> button) {
    if (!isOK) NetManager::Instance().setBeginSending();
    BaseWindow::OnClose(button);
}

void NetErrorWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labMesssage", labMesssage);
    field("btnOK", btnOK);
}

}  // namespace nightreap
