/*
 * Opens a scene's windows through the Hud and decides which of them are drawn. Modal windows sit
 * in a stack, the others in a map by name; while the stack holds an open window, only its top is
 * drawn, joined by the title bar when that top is a full window. SetWinModel works this out anew
 * from both lists, and pushing a modal window runs it. DelWinWin changes the lists without
 * redrawing.
 */
#include "engine/ui/tree.hpp"
#include "game/base/hud.hpp"
#include "game/base/scene/game_scene.hpp"
#include "game/base/window_base.hpp"

namespace QelGameBaseScene {
namespace {

constexpr const char* kTitleBar = "MainInfoWindow";

// A window that is leaving counts as closed, even while a reference to it remains.
bool IsOpen(const Ref<Node>& window) { return window && !window->IsLeaving(); }

void SetDrawn(Node& window, bool drawn) { window.SetLayerOfTree(drawn ? LayerType::LayerGUI : kHiddenWindowLayer); }

/// Closes a window without a word to those who wait for its answer.
void CloseSilently(const Ref<Node>& node) {
    if (!IsOpen(node)) return;
    const Ref<WindowBase> window = node->Get<WindowBase>();
    if (!window) return node->Destroy();
    window->OnCloseEvent.Clear();
    window->OnOKEvent.Clear();
    // A window that fails to close must not strand the scene switch.
    engine::Guarded(node.Get(), [&] { window->Close(true); });
}

}  // namespace

Ref<Node> GameScene::ShowWindow(const std::string& name, WindowShowType showType) {
    const Ref<Node> node = Socket<Hud>::Get().ShowWindow(name, false, showType);
    const Ref<WindowBase> window = node ? node->Get<WindowBase>() : nullptr;
    // A node without a WindowBase is handed back untracked, so neither the hiding nor
    // DisposeWindows reaches it.
    if (!window) return node;
    if (window->isModle) {
        PushModal(*node);
    } else {
        WinDic.Set(name, node);
    }
    return node;
}

void GameScene::PushModal(Node& window) {
    modelWinList.emplace_back(window);
    SetWinModel();
}

void GameScene::DelWinWin(Ref<Node> win) {
    if (!win) return;
    std::erase(modelWinList, win);
    WinDic.Remove(win->name);
}

void GameScene::SetWinModel() {
    // Closed windows must go before the top is chosen: with A, B and C stacked and C closed, B
    // becomes the top.
    std::erase_if(modelWinList, [](const Ref<Node>& window) { return !IsOpen(window); });
    const bool anyModal = !modelWinList.empty();
    LockHomeObjectButton(anyModal);
    for (const auto& [name, window] : WinDic) {
        if (IsOpen(window)) SetDrawn(*window, !anyModal);
    }
    if (!anyModal) return;

    const Ref<Node> top = modelWinList.back();
    for (const Ref<Node>& window : modelWinList) SetDrawn(*window, window == top);
    const Ref<WindowBase> topWindow = top->Get<WindowBase>();
    if (!topWindow || !topWindow->isFullWin) return;
    engine::ui::BringForward(top);
    // The loop over WinDic has just hidden the title bar, so it is drawn again, and brought
    // forward after the window to end up above it.
    if (const Ref<Node> titleBar = WinDic.Get(kTitleBar); IsOpen(titleBar)) {
        SetDrawn(*titleBar, true);
        engine::ui::BringForward(titleBar);
    }
}

void GameScene::DisposeWindows() {
    // A closing window may open or forget others, so both walks go over copies.
    for (const Ref<Node>& window : std::vector(modelWinList)) CloseSilently(window);
    modelWinList.clear();
    for (const Ref<Node>& window : WinDic.Values()) CloseSilently(window);
    WinDic.Clear();
}

Ref<Node> GameScene::AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) {
    const Ref<Node> box = Socket<Hud>::Get().AlertMessageBox(type, msg, std::move(onOKEvent));
    // The box joins the stack whatever its own isModle says.
    if (box) PushModal(*box);
    return box;
}

void GameScene::AlertMessageBox(const std::string& msg, Handler<> onOKEvent) {
    AlertMessageBox(AlertMessageType::TIP, msg, std::move(onOKEvent));
}

void GameScene::AlertConfirm(const std::string& msg, Handler<> onOKEvent) {
    AlertMessageBox(AlertMessageType::OKAndCancel, msg, std::move(onOKEvent));
}

void GameScene::AlertMessageTip(const std::string& msg) { Socket<Hud>::Get().ShowTip(msg); }

void GameScene::ShowLoading(bool isShow, const std::string& msg) { Socket<Hud>::Get().ShowLoading(isShow, msg); }

}  // namespace QelGameBaseScene
