/*
 * Shows the scene manager's loading messages from the moment the window awakes until it closes,
 * since OnAwake adds the handler and OnClose takes it away.
 */
#include "hud/home/start/scene_loading_window.hpp"

#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(SceneLoadingWindow);

void SceneLoadingWindow::OnAwake() {
    BaseWindow::OnAwake();
    SceneManager::Instance().OnLoadingSenceDelegateEvent.Add(this, &SceneLoadingWindow::LoadingSenceDelegateEvent);
}

void SceneLoadingWindow::OnClose(Ref<Node> button) {
    SceneManager::Instance().OnLoadingSenceDelegateEvent.RemoveAllOf(*this);
    BaseWindow::OnClose(button);
}

void SceneLoadingWindow::LoadingSenceDelegateEvent(const std::string& message, int percent) {
    // Without a positive percentage only the text changes and the bar keeps its last value; 45
    // gives "message(45%)" and a bar at 0.45.
    if (percent <= 0) return labMessage->SetText(message);
    labMessage->SetText(fmt::format("{}({}%)", message, percent));
    ProgressBar->SetValue(static_cast<float>(percent) / 100);
}

void SceneLoadingWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("ProgressBar", ProgressBar);
    field("labMessage", labMessage);
}

}  // namespace nightreap
