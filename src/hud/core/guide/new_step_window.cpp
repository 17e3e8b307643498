/*
 * Plays guide steps one after another in a single window, each from the record in CurNewStepVO.
 * ShowStep resets the view, aims the pointer and after a pause starts ShowText, which types the
 * message by calling itself again with a delay. A tap reaches OnDoClick, which reports the step,
 * passes the tap on to a room object or control if the record says so, and then goes on, closes or
 * ends the tutorial. Since the steps share the same nodes, curIndex and delayed calls, each
 * ShowStep first cancels what the last step left pending.
 */
#include "hud/core/guide/new_step_window.hpp"

#include "battle/home/home_scene.hpp"
#include "battle/scenes/new_step_scene.hpp"
#include "engine/display/display.hpp"
#include "engine/physics/collider.hpp"
#include "engine/text/text.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_type.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {
namespace {

/// What a step's `handside` points at.
enum Pointer { kHidden = -1, kRoomObject, kControl, kNothing };

/// What a step's `clickfunction` does.
enum Action {
    // The values are compared with the raw number in the record, so their order matters: kNext is
    // 0, kShowBoss is 2 and kTapObjectThenClose is 7. A new action belongs at the end.
    kNext,
    kClose,
    kShowBoss,
    kEndTutorial,
    kTapObjectThenNext,
    kPressThenNext,
    kPressThenClose,
    kTapObjectThenClose,
};

constexpr float kStepDelay = 0.5f;
constexpr float kLetterSeconds = 0.01f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFirstSlideDelay = 0.1f;
const Vec3 kMessagePlace{230, 120, 0};
constexpr int kTutorialGift = 1;

Ref<Node> ControlAt(const std::string& path) { return HUDManager::Instance().windowsPanel->Find(path); }

}  // namespace

REGISTER_COMPONENT(NewStepWindow);

void NewStepWindow::OnAwake() {
    BaseWindow::OnAwake();
    // The whole screen takes the tap, though the windows behind stay in view.
    maskBoxCollider->size = Vec3(engine::ScreenSize(), 0);
    maskBoxCollider->SetEnabled(true);
}

void NewStepWindow::OnStart() {
    BaseWindow::OnStart();
    ShowOnTop();
    ShowStep();
}

void NewStepWindow::OnShowAnimationEnd() {
    BaseWindow::OnShowAnimationEnd();
    SlideMessageIn(kFirstSlideDelay);
}

void NewStepWindow::SlideMessageIn(float delay) {
    // The message starts one screen width to the left at its present height, and the move then
    // brings it to kMessagePlace. The delay only postpones that move; the jump to the left is
    // immediate.
    ui::Place(messageGo, -engine::ScreenSize().x, messageGo->LocalPosition().y);
    ui::MoveTo(messageGo, kMessagePlace, kSlideSeconds).delay = delay;
}

void NewStepWindow::ShowStep() {
    NewStepVO& step = *CurNewStepVO;
    // A tap can come while the last message is still being typed. Without these cancels its
    // pending call would type into the new step as well, and its pointer could appear too early.
    Cancel(&NewStepWindow::ShowText);
    Cancel(&NewStepWindow::ShowAnimation1);
    // The step counts as done as soon as it is shown, so CheckNewStep refuses it from here on
    // without waiting for the server's list.
    step.status = 1;
    labMessage->SetText("");
    // This must come before AimPointer, which may give btnClick its handler again; the other way
    // round, that handler would be lost.
    TakeTaps(false);

    const bool speaks = !engine::IsBlank(step.message);
    ui::Show(anchorAvatar, speaks);
    ui::Show(messageGo, speaks);
    anchorAvatar->SetSide(step.avatarpos == 1 ? ui::Side::BottomLeft : ui::Side::Left);
    AimPointer();
    // Outside the home scene there is no room to cover, and the step is shown without it.
    if (const Shared<HomeScene> home = HomeScene::Current()) home->CoverRoom(Host());
    ui::Show(bgmask, step.mask == 1);
    curIndex = 1;
    After(kStepDelay, &NewStepWindow::ShowText);
}

void NewStepWindow::AimPointer() {
    const NewStepVO& step = *CurNewStepVO;
    const Vec3 place = VectorUtils::String2Vet3(step.goPosition);
    // Only a step that points at a control has a target to follow. For the others this clears the
    // target of the step before, or EachStep would keep moving the pointer to it.
    followTarget = step.handside == kControl ? ControlAt(step.keyObject) : nullptr;
    if (step.handside == kRoomObject) {
        // A step that points at a room object needs the home scene to be the current one.
        HomeScene::Current()->MoveTo(step.keyObject);
        offsetGo->SetLocalPosition(place);
    }
    ShowPointer(step.handside != kHidden && step.handside != kNothing);
    offsetGo->At("go").SetLocalPosition(place);
    arrowSprite->SetLocalEuler({0, 0, step.arrowRotation});
    arrowSprite->SetLocalPosition(VectorUtils::String2Vet3(step.arrowPosition));

    // A zero size means that the step has no tap area of its own: btnClick is hidden, and taps
    // count on the window as a whole.
    const Vec3 clickSize = VectorUtils::String2Vet3(step.clickszie);
    const bool hasArea = clickSize != Vec3();
    ui::Show(btnClick, hasArea);
    clickbg->SetSize(glm::trunc(Vec2(clickSize)));
    ui::At<engine::BoxCollider>(btnClick).size = clickSize;
    if (!hasArea || (!followTarget && step.handside != kRoomObject)) return;
    // With both a tap area and something to point at, the pointer is hidden again and appears
    // after the pause. Other steps keep what was set above.
    ShowPointer(false);
    After(kStepDelay, &NewStepWindow::ShowAnimation1);
    // The tap area works at once, while the window itself takes taps only from the first typed
    // letter on. For an empty message, which types no letter, this is the only handler.
    ui::OnClick(btnClick, {this, &NewStepWindow::OnDoClick});
}

void NewStepWindow::ShowPointer(bool shown) {
    ui::Show(arrowSprite, shown);
    ui::Show(effectGo, shown);
}

void NewStepWindow::ShowText() {
    const NewStepVO& step = *CurNewStepVO;
    // With a message of 3 characters, the calls with curIndex 1, 2 and 3 each write the text and
    // plan another call; the one with 4 ends the chain.
    if (engine::TextLength(step.message) < curIndex) return;
    labMessage->SetFontSize(step.fontSize);
    labMessage->SetText(engine::Truncate(step.message, curIndex));
    // The old value is compared, so taps are turned on once per step, with the first letter. A
    // player can therefore tap on before the rest is typed.
    if (curIndex++ == 1) {
        TakeTaps(true);
        ui::BringForward(btnClick);
    }
    After(kLetterSeconds, &NewStepWindow::ShowText);
    PlaySound(SoundType::BUTTON, Host());
}

void NewStepWindow::TakeTaps(bool takes) {
    // The window and its tap area share one handler, so a tap on either counts the same; null
    // takes it from both.
    const ui::ClickHandler handler = takes ? ui::ClickHandler(this, &NewStepWindow::OnDoClick) : nullptr;
    ui::OnClick(*this, handler);
    ui::OnClick(btnClick, handler);
}

void NewStepWindow::OnDoClick() {
    if (IsLeaving()) return;
    const int action = CurNewStepVO->clickfunction;
    // Once the tutorial has ended, a further tap only asks for the way home again and does not
    // repeat the step's report.
    if (isTutorialEnded_) return EndTutorial();
    // The number reported is the record's `updatestep`, which need not be the step's own key; 0
    // reports nothing.
    if (const int report = CurNewStepVO->updatestep) NewStepManager::SendNewStep(std::to_string(report));
    // The tap is passed on before the switch, because ShowNextStep replaces the record that names
    // the object or control.
    if (action == kTapObjectThenNext || action == kTapObjectThenClose) ClickRoomObject();
    if (action == kPressThenNext || action == kPressThenClose) ClickButton();
    switch (action) {
        case kNext:
        case kTapObjectThenNext:
        case kPressThenNext: return ShowNextStep();
        case kClose:
        case kPressThenClose:
        case kTapObjectThenClose: return Close();
        case kShowBoss:
            // In this order, since closing sets the monsters going and the boss's entrance holds them.
            Close();
            return CurrentScene().As<NewStepScene>()->ShowBoss();
        case kEndTutorial: return EndTutorial();
        default: break;
    }
}

void NewStepWindow::EndTutorial() {
    // The exchange returns the old flag, so the gift request and the report go out on the first
    // call only, while the way home is asked for on each.
    if (!std::exchange(isTutorialEnded_, true)) {
        SendDataToServer(NetWorkCMD::GET_LIBAO, Make<CCMD30007>(kTutorialGift));
        NewStepManager::SendNewStep(NEW_STEP::NEW_STEP_SCENE_START);
    }
    wayHome_.Take({&SceneManager::Instance(), &SceneManager::EnterHomeScence});
}

void NewStepWindow::ClickRoomObject() const {
    HomeScene::Current()->OnClickObject(Node::FindInScene(CurNewStepVO->keyObject));
}

void NewStepWindow::ClickButton() const {
    const Ref<Node> control = ControlAt(CurNewStepVO->keyObject);
    const Ref<ui::Listener> listener = control ? control->Get<ui::Listener>() : nullptr;
    // Without a control or a listener nothing is pressed, yet OnDoClick still goes on or closes,
    // so the guide does not get stuck here.
    if (!listener) return;
    if (listener->onClick) return listener->onClick(control);
    // A control without a click handler reacts to presses, so it gets a press followed by its
    // release.
    listener->onPress(control, true);
    listener->onPress(control, false);
}

void NewStepWindow::ShowNextStep() {
    NewStepManager& guide = NewStepManager::Instance();
    // This goes past ShowNewStep: the window stays, CurStep is set here, and the next step is
    // shown even if its status is already 1.
    CurNewStepVO = guide.GetNextStepVO(guide.CurStep);
    if (!CurNewStepVO) return Close();
    guide.CurStep = CurNewStepVO->key;
    ShowStep();
    SlideMessageIn(0);
    // The window is brought forward only once the message has finished its slide.
    After(kSlideSeconds, &NewStepWindow::DelayBringForward);
}

void NewStepWindow::DelayBringForward() { ui::BringForward(*this); }

void NewStepWindow::EachStep() {
    // The target's position is read again each time, so the pointer stays on a control that moves.
    if (followTarget) offsetGo->SetPosition(followTarget->Position());
    // A modal window has the scene hide every other one.
    if (Host().Layer() != LayerType::LayerGUI) Host().SetLayerOfTree(LayerType::LayerGUI);
}

void NewStepWindow::OnClose(Ref<Node> button) {
    // Delayed calls go first, so that no typing or pointer call reaches a closing window. The
    // manager's reference is then cleared, which keeps ShowNewStep from destroying this window
    // again.
    CancelAllCalls();
    NewStepManager::Instance().newStepWindow = nullptr;
    CurrentScene()->StoAllAI(false);
    BaseWindow::OnClose(button);
}

void NewStepWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("arrowSprite", arrowSprite);
    field("effectGo", effectGo);
    field("labMessage", labMessage);
    field("messageGo", messageGo);
    field("anchorAvatar", anchorAvatar);
    field("offsetGo", offsetGo);
    field("btnClick", btnClick);
    field("clickbg", clickbg);
    field("bgmask", bgmask);
}

}  // namespace nightreap
