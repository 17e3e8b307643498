/*
 * Drives three start-up windows that keep hardly any state of their own. The title sets its
 * caption and effect on waking, its version text and music on starting, and leaves its public
 * button for the start scene to bind. The update window shows whatever text it is handed, and the
 * faction choice closes on a tap.
 */
#include "hud/home/start/start_window.hpp"

#include "framework/timing/time_utils.hpp"
#include "framework/utils/util.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_type.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(StartWindow);
REGISTER_COMPONENT(UpdateWindow);
REGISTER_COMPONENT(ChooseTribalWindow);

void StartWindow::OnAwake() {
    BaseWindow::OnAwake();
    SetCaption(labClick, "CLICK_START_GAME");
    AddUIEffect("uikaichang");
}

void StartWindow::OnStart() {
    labVersion->SetText("V " + Loomkit::VersionUtil::GetVersion(Loomkit::Util::Instance().Version));
    PlaySound(SoundType::BG_PIANTOU, Host());
    BaseWindow::OnStart();
}

void StartWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("satrtGameBtn", satrtGameBtn);
    field("labClick", labClick);
    field("labVersion", labVersion);
}

void UpdateWindow::LoadingSenceDelegateEvent(const std::string& text) { labMessage->SetText(text); }

void UpdateWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labMessage", labMessage);
}

void ChooseTribalWindow::Initialize() {
    // The three share one handler, which closes the window and does not receive the tapped button.
    for (const Ref<Node>& button : {btn1, btn2, btn3}) ui::OnClick(button, {this, &ChooseTribalWindow::OnButtonClick});
}

void ChooseTribalWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btn1", btn1);
    field("btn2", btn2);
    field("btn3", btn3);
}

}  // namespace nightreap
