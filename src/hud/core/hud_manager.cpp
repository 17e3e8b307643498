/*
 * Makes windows by copying UI templates under one panel, and builds the root that holds this panel
 * when the first window is asked for. The ShowWindow overloads end in the one that takes a show
 * type, which loads the template, hangs the copy under the panel and names it. Lookup and deletion
 * then find a window by that name alone. The two loading windows are the exception: their
 * references are kept here, so one copy is shown and hidden again and again.
 */
#include "hud/core/hud_manager.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/game_scene.hpp"
#include "hud/core/boxes/alert_win.hpp"
#include "hud/core/boxes/loading_win.hpp"
#include "hud/core/boxes/tip_win.hpp"

namespace nightreap {
namespace {

const Vec3 kOffScreen{10000, 0, 0};
constexpr float kFrontmostZ = -500;

Shared<const engine::Template> HudTemplate(const std::string& name) {
    return ResourcesManager::Instance().RequireTemplate(ResourcesManager::HUD_Template_Path + "/" + name);
}

// Raises the window only when it is being shown; hiding leaves its depth alone. An empty
// reference, meaning the window was never made, gives an empty node.
Ref<Node> SetWaiting(const Ref<WaitingWindow>& window, bool isShow) {
    if (!window) return {};
    if (isShow) HUDManager::BringToTop(window->Host());
    ui::Show(window, isShow);
    return window->Host();
}

}  // namespace

bool HUDManager::BuildRoot() {
    const Shared<const engine::Template> source = HudTemplate("2DRoot");
    if (!source) return false;
    // The root sets its own scale, which the resource manager would undo.
    const Ref<Node> root = engine::Instantiate(*source);
    root->KeepAcrossLevels();
    windowsPanel = root->At("Windows");
    mHUDCamera = ui::At<ui::Anchor>(windowsPanel).camera;
    mUIEffectCamera = root->At("UIEffectCamera");
    mRoot = ui::At<ui::Root>(root);
    // ShowWindow calls BuildRoot while windowsPanel is empty, so this call must stay below the
    // line that sets the panel, or the two would call each other without end.
    ShowWindow("PanelHUD");
    return true;
}

Ref<Node> HUDManager::ShowWindow(const std::string& name, bool isTop, WindowShowType showType) {
    if (!windowsPanel && !BuildRoot()) return {};
    const Shared<const engine::Template> source = HudTemplate(name);
    if (!source) return {};
    Node& window = AddChild(windowsPanel, *source, showType);
    // GetWindows and DelWindow search by this name, so two windows made from one template share
    // it.
    window.name = name;
    window.SetLayerOfTree(LayerType::LayerGUI);
    if (isTop) ui::BringForward(window);
    return window;
}

Node& HUDManager::AddChild(Ref<Node> parent, const engine::Template& source, WindowShowType showType) {
    // The copy starts far off screen, and without a parent it stays there as a node of its own.
    Node& copy = engine::Instantiate(source, kOffScreen, engine::Euler({}));
    if (!parent) return copy;
    ResourcesManager::AddChild(parent, copy);
    // Set again once the copy hangs under its parent: a window with another show type exists but
    // waits out of view.
    if (showType != WindowShowType::SHOW) copy.SetLocalPosition(kOffScreen);
    return copy;
}

void HUDManager::BringToTop(Node& tr) {
    ui::BringForward(tr);
    // Keeps x and y and changes only the depth, so a window raised this way does not shift
    // sideways.
    ui::Place(tr, tr.Position().x, tr.Position().y, kFrontmostZ);
}

Ref<Node> HUDManager::ShowLoading(bool isShow, const std::string& msg) {
    // Made on the first request to show; a request to hide never creates the window just to hide
    // it.
    if (isShow && !loadingWnd) loadingWnd = ShowWindow<LoadingWin>("LoadingWnd");
    if (!loadingWnd) return {};
    if (isShow && !msg.empty()) loadingWnd->title->SetText(msg);
    const Ref<Node> window = SetWaiting(loadingWnd, isShow);
    loadingWnd->Show();
    return window;
}

Ref<Node> HUDManager::ShowADLoading(bool isShow) {
    if (isShow && !loadingADWnd) loadingADWnd = ShowWindow<LoadingADWin>("LoadingADWnd");
    return SetWaiting(loadingADWnd, isShow);
}

Ref<Node> HUDManager::AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) {
    const bool isTip = type == AlertMessageType::TIP;
    const Ref<Node> box = ShowWindow(isTip ? "TipWin" : "AlertWin");
    if (!box) return {};
    if (isTip) {
        ui::At<TipWin>(box).SetMessage(msg);
    } else {
        AlertWin& alert = ui::At<AlertWin>(box);
        // An empty message leaves the alert with the text it already has, while a tip takes the
        // message as it comes.
        if (!msg.empty()) alert.SetMessage(msg);
        alert.SetType(type);
        alert.OnOKEvent.Add(onOKEvent);
    }
    BringToTop(*box);
    return box;
}

Ref<Node> HUDManager::GetWindows(std::string_view name) const {
    return windowsPanel ? GameScene::GetChildrenObject(*windowsPanel, name) : nullptr;
}

bool HUDManager::DelWindow(std::string_view name) const {
    const Ref<Node> window = GetWindows(name);
    ResourcesManager::DestorySceneObject(window);
    return static_cast<bool>(window);
}

}  // namespace nightreap
