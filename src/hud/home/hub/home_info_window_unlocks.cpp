/*
 * Styles feature buttons as open or locked and plays the show for a newly opened feature.
 * OpenNewFunction picks one of two chains of timed steps: a copy of the button grows and flies
 * home, or a room object glows while its title changes. The steps hand their nodes on through
 * members, so only one unlock can play at a time. Both chains end in FunctionOpenEffectEnd, which
 * cleans up, refreshes the button's look and asks for the next unlock.
 */
#include "battle/home/home_scene.hpp"
#include "battle/home/room_objects.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/template.hpp"
#include "hud/core/floating/home_object_title.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/home_info_window.hpp"

namespace nightreap {
namespace {

constexpr Color kOpenTop = Color::Rgb(0xffe6c0);
constexpr Color kOpenBottom = Color::Rgb(0xffa41c);
constexpr Color kLockedTop = Color::Rgb(0xdddfe2);
constexpr Color kLockedBottom = Color::Rgb(0x6d6d6d);

constexpr float kGrownScale = 1.2f;
constexpr float kButtonMoveSeconds = 0.5f;
// Counted from the start of the growth, which takes 0.5 seconds, so the copy stands at full size
// for one second before it flies.
constexpr float kButtonShownSeconds = 1.5f;

constexpr Color kGlow = Color::Rgb(0xff0000);
constexpr float kGlowSeconds = 1;
constexpr float kTitleRise = 50;
// Must stay below kGlowSeconds: the title has to be out of sight, and at rest, when
// ShowOpenFunctionEffect4 changes its caption and reads its position.
constexpr float kTitleSeconds = 0.6f;

/// The sprite of a button that has a grey twin; null for the others.
const char* OpenSpriteOf(int functionId) {
    if (functionId == FUNCTIONID::ARENA) return "homeibt02_01";
    return functionId == FUNCTIONID::CHALLENG ? "homeibt02_02" : nullptr;
}

}  // namespace

Ref<Node> HomeInfoWindow::ButtonOf(int functionId) const {
    switch (functionId) {
        case FUNCTIONID::TASK: return btnTask;
        case FUNCTIONID::MAIL: return btnMail;
        case FUNCTIONID::DIALY_CHECK: return btnDialyCheck;
        case FUNCTIONID::ARENA: return btnArena;
        case FUNCTIONID::CHALLENG: return btnUChallenge;
        case FUNCTIONID::SHOP: return btnShop;
        default: return {};
    }
}

void HomeInfoWindow::ShowLook(Node& control, int functionId, bool isOpen) {
    ui::At<ui::Label>(control, "Label")
        .SetGradient(isOpen ? kOpenTop : kLockedTop, isOpen ? kOpenBottom : kLockedBottom);
    if (const char* sprite = OpenSpriteOf(functionId)) {
        // A locked arena button gets "dis_homeibt02_01", an open one "homeibt02_01".
        ui::SetSprite(control, "Background", fmt::format("{}{}", isOpen ? "" : "dis_", sprite));
    }
    ui::At<ui::Button>(control).SetEnabled(isOpen);
}

void HomeInfoWindow::CheckFunctionLock(const FuncitonLockVO& funcitonLockVO) {
    const Ref<Node> control = ButtonOf(funcitonLockVO.id);
    if (!control) return;
    // A locked feature's button is not hidden here; it keeps the visibility it had.
    if (funcitonLockVO.isOpen) ui::Show(control);
    ShowLook(*control, funcitonLockVO.id, funcitonLockVO.isOpen);
    ui::At<engine::BoxCollider>(control).SetEnabled(funcitonLockVO.isOpen);
}

void HomeInfoWindow::OpenNewFunction(int id) {
    HomeScene& home = *HomeScene::Current();
    openFunctionId = id;
    button = ButtonOf(id);
    const RoomObject* object = id == FUNCTIONID::FRIEND ? nullptr : RoomObjectOf(id);
    // A feature with neither button nor room object has nothing to show, but still runs the end
    // step, so that the unlocks after it get their turn.
    if (!button && !object) return FunctionOpenEffectEnd();

    effectGo = AddUIEffect("uijiesuo");
    if (button) {
        home.MoveTo("ditu01");
        return ShowOpenFunctionEffect1();
    }
    homeSceneGo = home.MoveTo(object->name);
    homeSceneGo2 = object->companion ? Node::FindInScene(object->companion) : nullptr;
    keyTitle = object->titleKey;
    ShowOpenFunctionEffect3();
}

void HomeInfoWindow::ShowOpenFunctionEffect1() {
    // The copy shares the button's parent, so the button's local position is also the right target
    // for the flight in ShowOpenFunctionEffect2.
    tempButton = engine::Clone(*button, button->Parent());
    tempButton->name = "tempButton";
    // The real button keeps its old look until the end step, so the copy has to be given the open
    // one.
    ShowLook(*tempButton, openFunctionId, true);
    tempButton->SetPosition({});
    tempButton->SetLocalScale({});
    ui::ScaleTo(tempButton, kGrownScale, kButtonMoveSeconds);
    After(kButtonShownSeconds, &HomeInfoWindow::ShowOpenFunctionEffect2);
}

void HomeInfoWindow::ShowOpenFunctionEffect2() {
    ui::MoveTo(tempButton, button->LocalPosition(), kButtonMoveSeconds);
    ui::ScaleTo(tempButton, 1, kButtonMoveSeconds);
    After(kButtonMoveSeconds, &HomeInfoWindow::FunctionOpenEffectEnd);
}

void HomeInfoWindow::ShowOpenFunctionEffect3() {
    homeObjectTitle = HomeScene::Current()->titleList.At(keyTitle);
    SlideTitleAndTint(kTitleRise, 0, kGlow);
    After(kGlowSeconds, &HomeInfoWindow::ShowOpenFunctionEffect4);
}

void HomeInfoWindow::ShowOpenFunctionEffect4() {
    SetCaption(homeObjectTitle->txtTitle, keyTitle);
    // The opposite rise brings the title back to where it began: 50 up, then 50 down.
    SlideTitleAndTint(-kTitleRise, 1, Color());
    After(kGlowSeconds, &HomeInfoWindow::FunctionOpenEffectEnd);
}

void HomeInfoWindow::SlideTitleAndTint(float rise, float alpha, Color tint) {
    Node& title = homeObjectTitle->txtTitle->Host();
    ui::MoveTo(title, title.LocalPosition() + engine::kUp * rise, kTitleSeconds);
    ui::FadeTo(title, alpha, kTitleSeconds);
    for (const Ref<Node>& object : {homeSceneGo, homeSceneGo2}) {
        if (object) ui::TintTo(object, tint, kGlowSeconds);
    }
}

void HomeInfoWindow::FunctionOpenEffectEnd() {
    OpenFunctionManager& features = OpenFunctionManager::Instance();
    // The members are emptied before the next unlock can fill them. A room object's unlock made no
    // copy, so tempButton is already null then.
    ui::Destroy(std::exchange(effectGo, nullptr));
    ui::Destroy(std::exchange(tempButton, nullptr));
    CheckFunctionLock(*features.GetFuncitonLockVO(openFunctionId));
    // Has to come last, since the next unlock overwrites openFunctionId and the other members of
    // this one.
    features.ShowFunctionOpenEffect();
}

}  // namespace nightreap
