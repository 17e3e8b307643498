/*
 * Carries a window from creation to closing on behalf of the classes derived from it. OnAwake lets
 * the subclass initialise and then wires the close button, cameras and modal collider; OnStart
 * plays an entrance in two steps, chained by After. Replies arrive through one NetManager
 * subscription and go to the handler stored for their command. Closing cuts that subscription, may
 * fly the window to a target first, and only then fires OnCloseEvent, updates the scene's list and
 * destroys the node.
 */
#include "hud/core/base_window.hpp"

#include "engine/display/display.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/floating/flow_font_tips.hpp"
#include "hud/core/habits/tabs.hpp"
#include "hud/core/hud_manager.hpp"
#include "net/net_manager.hpp"

namespace nightreap {
namespace {

constexpr int kMaskDepth = -10;
constexpr float kOnTopZ = -300;
constexpr float kEffectScale = 360;
constexpr int kEffectQueue = 9999;

/// An entrance goes a little too far and then settles. Most of its steps take this long.
constexpr float kStepSeconds = 0.2f;
constexpr float kDropSeconds = 0.3f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kShrinkBackSeconds = 0.16f;
constexpr float kOvershoot = 10;

constexpr float kShrinkAwaySeconds = 0.3f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kFlyAwaySeconds = 0.6f;

/// Slides a window in from a whole screen away along one axis, to just past the centre.
float SlideIn(Node& window, int axis, float fromSide, float z, float seconds) {
    Vec3 start = window.LocalPosition();
    // Only the chosen axis is moved off screen; the other one starts from wherever the window
    // stands.
    start[axis] = fromSide * engine::ScreenSize()[axis];
    window.SetLocalPosition(start);
    Vec3 end{0, 0, z};
    // The overshoot lies on the side opposite the start. With `fromSide` -1 and a screen 1280
    // wide, x runs from -1280 to 10, and OnShowSecondAnimation then brings it back to 0.
    end[axis] = -fromSide * kOvershoot;
    ui::MoveTo(window, end, seconds);
    return seconds;
}

}  // namespace

REGISTER_COMPONENT(BaseWindow);

void BaseWindow::OnAwake() {
    const HUDManager& hud = HUDManager::Instance();
    uIEffectCamera = hud.mUIEffectCamera;
    GetOrAdd<WindowType>().windowType = this;
    mTitleInfo.insert(mTitleInfo.end(), {TitleType::Gold, TitleType::Cash, TitleType::Power});
    transForm = Host();
    // Runs before the lines below read `closeBtn` and `isModle`, so a subclass may still set
    // either in Initialize. Anchors that it adds as direct children get the HUD camera too.
    Initialize();
    if (closeBtn) ui::OnClick(closeBtn, {this, &BaseWindow::OnClose});
    for (const Ref<Node>& child : Host().Children()) {
        if (const Ref<ui::Anchor> anchor = child->Get<ui::Anchor>()) anchor->camera = hud.mHUDCamera;
    }
    maskBoxCollider = GetOrAdd<engine::BoxCollider>();
    // Every window gets the collider, but it is enabled only on modal ones, so the others let
    // touches through.
    maskBoxCollider->SetEnabled(isModle);
    if (isModle) BlockBackground();
}

void BaseWindow::BlockBackground() {
    if (isMask) bgmask = AddMask();
    maskBoxCollider->size = Vec3(engine::ScreenSize(), 0);
    ui::BringForward(*this);
}

Ref<Node> BaseWindow::AddMask() {
    const Ref<Node> mask = InstantiateHUDObject("bgmask");
    if (mask) ui::At<ui::Sprite>(ui::AddChild(*this, mask)).depth = kMaskDepth;
    return mask;
}

void BaseWindow::OnStart() {
    if (ShowAnimationType == ShowAnimationType::NORMAL) {
        // Without an entrance the end is reported at once, so IsShowAnimationEnd is already true
        // when OnShowEvent fires, unless a subclass overrides the method. In the other case the
        // event fires while the first step is still running.
        OnShowAnimationEnd();
    } else {
        // BeginEntrance starts the first step and returns its length, which becomes the wait
        // before the second. A new case there must return its true duration, or the two tweens
        // overlap or leave a gap.
        After(BeginEntrance(), &BaseWindow::OnShowSecondAnimation);
    }
    OnShowEvent();
    if (const Shared<GameScene> scene = CurrentScene()) scene->SetWinModel();
}

float BaseWindow::BeginEntrance() {
    constexpr int kX = 0, kY = 1;
    Node& window = Host();
    switch (ShowAnimationType) {
        case ShowAnimationType::LEFT_RIGHT: return SlideIn(window, kX, -1, ZDepth, kStepSeconds);
        case ShowAnimationType::RIGHT_LEFT: return SlideIn(window, kX, 1, ZDepth, kStepSeconds);
        case ShowAnimationType::DOWN_SHOW: return SlideIn(window, kY, 1, ZDepth, kDropSeconds);
        case ShowAnimationType::UP_SHOW: return SlideIn(window, kY, -1, ZDepth, kStepSeconds);
        case ShowAnimationType::ALPHA_SHOW:
            ui::Place(window, 0, 0, ZDepth);
            ui::SetAlpha(window, 0);
            ui::FadeTo(window, 1, kStepSeconds);
            break;
        case ShowAnimationType::SCALE_SHOW:
            ui::Place(window, 0, 0, ZDepth);
            window.SetLocalScale(Vec3(0.1f));
            ui::ScaleTo(window, 1.1f, kStepSeconds);
            break;
        default: break;
    }
    return kStepSeconds;
}

void BaseWindow::OnShowSecondAnimation() {
    const Vec3 centre{0, 0, ZDepth};
    switch (ShowAnimationType) {
        case ShowAnimationType::LEFT_RIGHT:
        case ShowAnimationType::RIGHT_LEFT: ui::MoveTo(*this, centre, kStepSeconds); break;
        case ShowAnimationType::DOWN_SHOW:
        case ShowAnimationType::UP_SHOW: ui::MoveTo(*this, centre, kBounceSeconds); break;
        case ShowAnimationType::ALPHA_SHOW: ui::FadeTo(*this, 1, kStepSeconds); break;
        case ShowAnimationType::SCALE_SHOW: ui::ScaleTo(*this, 1, kShrinkBackSeconds); break;
        default: break;
    }
    // One wait serves every case because no second step lasts longer than kStepSeconds. DOWN_SHOW
    // thus ends after 0.3 + 0.2 = 0.5 seconds, although its bounce takes only 0.1.
    After(kStepSeconds, &BaseWindow::OnShowAnimationEnd);
}

void BaseWindow::OnBack() { Host().SetActive(false); }

void BaseWindow::OnFront() {
    Host().SetActive(true);
    // Only a modal window with `isMask` set and its mask template found has a mask to restore.
    if (!bgmask) return;
    ui::SetSprite(bgmask, "mainbg");
    ui::At<ui::Sprite>(bgmask).color = Color();
}

void BaseWindow::Close(bool isDispose) {
    // Stored before OnClose, which reads it to leave the scene's window list alone while the scene
    // itself is closing.
    this->isDispose = isDispose;
    OnClose();
}

void BaseWindow::OnClose(Ref<Node> /*button*/) {
    // Comes before the flight to `hiddenTr`, so a window that is shrinking away no longer reacts
    // to replies. The second pass through here finds nothing to stop, which StopListening allows.
    StopListening();
    if (hiddenTr) return MoveHiddenToGo();
    // Emptied first, since a subscriber may close the window again.
    std::exchange(OnCloseEvent, {})();
    // A subscriber that closed the window again has already run the rest of this method in the
    // nested call, so the outer one must not destroy the node twice.
    if (IsLeaving()) return;
    ui::PushBack(*this);
    if (const Shared<GameScene> scene = CurrentScene(); scene && isModle && !isDispose) {
        // The window leaves the list before SetWinModel runs, so the scene arranges only the modal
        // windows that remain.
        std::erase(scene->modelWinList, &Host());
        scene->SetWinModel();
    }
    ResourcesManager::DestorySceneObject(Host());
    uIEffectCamera = nullptr;
}

void BaseWindow::MoveHiddenToGo() {
    using engine::tween::Ease;
    ui::ScaleTo(*this, 0.05f, kShrinkAwaySeconds);
    // Emptying `hiddenTr` here is what lets HideClose pass the check in OnClose the second time;
    // otherwise the window would fly again instead of closing. The shrinking fills the first 0.3
    // seconds, the flight runs from 0.3 to 0.5, and the close follows at 0.6.
    engine::tween::MoveTo(Host(), std::exchange(hiddenTr, nullptr)->Position(),
                          {.time = kFlightSeconds, .delay = kShrinkAwaySeconds, .ease = Ease::Linear});
    After(kFlyAwaySeconds, &BaseWindow::HideClose);
}

void BaseWindow::InitTab(const std::vector<Ref<Node>>& tabArr, float tabWidth, float tabHeight) {
    tabs_ = tabArr;
    float x = 0;
    for (const Ref<Node>& tab : tabs_) {
        SetTabSize(tab, {tabWidth, tabHeight});
        ui::Place(tab, x, 1);
        ui::OnClick(tab, {this, &BaseWindow::OnTabClick});
        // One unit of space separates the tabs: at the default width of 150 they stand at x = 0,
        // 151 and 302.
        x += tabWidth + 1;
    }
}

bool BaseWindow::SwitchTab(Ref<Node> tab) {
    // `curSelTab` starts empty, so the first real tab always counts as a change. A click on the
    // current tab returns false, which lets the caller skip reloading its page.
    if (tab == curSelTab) return false;
    curSelTab = tab;
    ShowTabInFront(tabs_, tab);
    return true;
}

void BaseWindow::Route(int cmd, ReplyHandler handler) {
    replyHandlers_.Set(cmd, std::move(handler));
    ListenToReplies();
}

void BaseWindow::ListenToReplies() {
    // The flag is set and tested in one step, so any number of OnReply calls adds a single
    // subscription and no reply is handled twice.
    if (!std::exchange(listening_, true)) NetManager::Instance().OnReceiveServerData.Add(this, &BaseWindow::HearReply);
}

void BaseWindow::StopListening() {
    if (!std::exchange(listening_, false)) return;
    NetManager::Instance().OnReceiveServerData.Remove(this, &BaseWindow::HearReply);
}

void BaseWindow::HearReply(int cmd, const Shared<BaseCommand>& data) {
    // An earlier subscriber to this very reply may have closed the window.
    if (listening_ && !IsLeaving()) OnReceiveServerData(cmd, data);
}

// An override that does not call this version cuts off the handlers registered with OnReply.
void BaseWindow::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) { replyHandlers_.Get(cmd)(data); }

void BaseWindow::SendDataToServer(uint16_t cmd, Shared<BaseCommand> data) {
    NetManager::Instance().SendData(cmd, std::move(data));
}

Ref<Node> BaseWindow::ShowWindow(const std::string& name) { return CurrentScene()->ShowWindow(name); }

void BaseWindow::AlertMessageTip(const std::string& msg) { FontTipsManager::Instance().ShowTip(msg); }

void BaseWindow::AlertMessageBox(const std::string& msg, Handler<> onOKEvent) {
    AlertMessageBox(AlertMessageType::OK, msg, std::move(onOKEvent));
}

void BaseWindow::AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) {
    CurrentScene()->AlertMessageBox(type, msg, std::move(onOKEvent));
}

void BaseWindow::AlertConfirm(const std::string& msg, Handler<> onOKEvent) {
    AlertMessageBox(AlertMessageType::OKAndCancel, msg, std::move(onOKEvent));
}

// Keeps x and y and replaces only z.
void BaseWindow::ShowOnTop() { Host().SetLocalPosition({Vec2(Host().LocalPosition()), kOnTopZ}); }

Ref<Node> BaseWindow::InstantiateHUDObject(const std::string& name) {
    return ResourcesManager::Instance().InstantiateHUDObject(name);
}

Ref<Node> BaseWindow::AddUIEffect(const std::string& name) {
    const Ref<Node> effect = ResourcesManager::Instance().InstantiateEffect(name);
    if (!effect) return {};
    effect->SetLayerOfTree(LayerType::LayerUIEffect);
    // `uIEffectCamera` is cleared in OnClose, so an effect requested after that is created but not
    // attached to the dying window.
    if (uIEffectCamera) effect->AttachTo(Host());
    effect->SetLocalScale(Vec3(kEffectScale));
    SetEeffctRenderQueue(*effect);
    return effect;
}

void BaseWindow::SetEeffctRenderQueue(Node& effectGo) {
    // An effect may consist of several renderers, so each one in its tree gets the same queue.
    for (const Ref<engine::Renderer>& renderer : effectGo.GetAllInTree<engine::Renderer>(true)) {
        renderer->material.renderQueue = kEffectQueue;
    }
}

void BaseWindow::Describe(engine::Fields& field) {
    field("isModle", isModle);
    field("isMask", isMask);
    field("isFullWin", isFullWin);
    field("ShowAnimationType", ShowAnimationType);
    field("ZDepth", ZDepth);
    field("closeBtn", closeBtn);
    field("hiddenTr", hiddenTr);
    field("disableMainButton", disableMainButton);
}

}  // namespace nightreap
