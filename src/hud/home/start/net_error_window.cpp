/*
 * Tells the player why a request failed and settles what becomes of it. Initialize picks the text
 * from the failure that NetManager recorded. OnOK posts the request again, and OnClose calls
 * setBeginSending unless OK was pressed.
 */
#include "hud/home/start/net_error_window.hpp"

#include "hud/core/window_kit.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

namespace {

/// Only a failure on the way to the server is the player's connection to check.
std::string TextKeyOf(engine::HttpFailure failure) {
    using engine::HttpFailure;
    switch (failure) {
        case HttpFailure::BadAddress:
            // An empty server URL and a malformed one both arrive as BadAddress, so the URL itself
            // decides between the two texts.
            return NetManager::Instance().HTTP_CMD_URL.empty() ? "NET_NO_SERVER" : "NET_BAD_SERVER_ADDRESS";
        case HttpFailure::None:
        case HttpFailure::ErrorStatus:
        case HttpFailure::TooLarge: return "NET_BAD_REPLY";
        default: return "NET_CONNECT_FUAILED";
    }
}

}  // namespace

REGISTER_COMPONENT(NetErrorWindow);

void NetErrorWindow::Initialize() {
    SetCaptions(
        *this,
        {{"Anchor/Label", "LABLE_9"}, {"Anchor/btnOK/Label", "LABLE_8"}, {"Anchor/btnCancel/Label", "LABLE_145"}});
    SetCaption(labMesssage, TextKeyOf(NetManager::Instance().failureTold));
    ui::OnClick(btnOK, {this, &NetErrorWindow::OnOK});
}

void NetErrorWindow::OnStart() {
    BaseWindow::OnStart();
    ShowOnTop();
}

void NetErrorWindow::OnOK() {
    // Has to be set before Close, or an OnClose that follows would treat the retry as a cancelled
    // request.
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
