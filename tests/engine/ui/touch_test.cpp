/*
 * Plays fingers, keys and drags on a stage of boxes and checks which node is hit and what it
 * hears. Spy gives a box press, drag and click handlers that write into one shared list, which the
 * tests compare in order. The stage's touch calls take stage units, not pixels. Typing and dragged
 * items also need frames, so those tests run the loop before they look.
 */
#include <gmock/gmock.h>

#include "engine/display/display.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/loop.hpp"
#include "support/engine_test.hpp"
#include "support/ui_stage.hpp"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class UiTouch : public testing::Test, protected support::UiStage {
protected:
    /// A box that writes down what it is told.
    Node& Spy(const std::string& name, Vec2 at) {
        Node& node = Box(root(), at).Host();
        OnPress(node, [this, name](Ref<Node>, bool down) {
            heard.push_back(fmt::format("{} {} {}", name, down ? "down" : "up", CurrentFinger()->id));
        });
        OnDrag(node, [this, name](Ref<Node>, Vec2 by) { heard.push_back(fmt::format("{} by {}", name, by.x)); });
        OnClick(node, [this, name] { heard.push_back(name + " click"); });
        return node;
    }

    std::vector<std::string> heard;
};

TEST_F(UiTouch, EachFingerStaysWithTheWidgetItPressed) {
    Spy("stick", {-300, 0});
    Spy("fire", {300, 0});

    Press({-300, 0}, 1);
    Press({300, 0}, 2);
    // Finger 1 ends on the box that finger 2 holds, yet the stick gets the whole move, 300 -
    // (-300) = 600. Having been dragged, it gets no click.
    Move({300, 0}, 1);
    EXPECT_EQ(FingerById(1)->position, OnScreen({300, 0}));
    EXPECT_FALSE(CurrentFinger());
    Release(2);
    Release(1);

    EXPECT_THAT(heard,
                ElementsAre("stick down 1", "fire down 2", "stick by 600", "fire up 2", "fire click", "stick up 1"));
    EXPECT_FALSE(FingerById(1));
}

TEST_F(UiTouch, ASecondFingerOnAHeldNodeTakesNothingThereWhicheverLiftsFirst) {
    Spy("buy", {});
    // Finger 1 owns the node whichever lifts first; 3 - firstUp is the other finger. The 50 units
    // that finger 2 moves leave no line.
    for (const int firstUp : {1, 2}) {
        Press({}, 1);
        Press({}, 2);
        Move({50, 0}, 2);
        Release(firstUp);
        Release(3 - firstUp);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("buy down 1", "buy up 1", "buy click")) << firstUp;
    }
    Press({}, 1);
    Press({}, 2);
    Release(1);
    // Finger 2 is still down here, but the node became free when finger 1 left, so finger 3 takes
    // it and the late release of 2 is not heard.
    Press({}, 3);
    Release(2);
    Release(3);
    EXPECT_THAT(heard, ElementsAre("buy down 1", "buy up 1", "buy click", "buy down 3", "buy up 3", "buy click"));
}

TEST_F(UiTouch, AWobbleStillClicksButADragDoesNot) {
    Spy("a", {});
    Drag({}, {8, 0}, 2);
    Release();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a down 1", "a up 1", "a click"));

    // A move of 8 counts as a wobble, while 16 is a drag and is told in full. Going back to the
    // start gives -16 but does not win the click back.
    Drag({}, {16, 0}, 2);
    Move({});
    Release();
    EXPECT_THAT(heard, ElementsAre("a down 1", "a by 16", "a by -16", "a up 1"));
}

TEST_F(UiTouch, TheReleaseReachesANodeThatWasHiddenAndSurvivesOneThatIsGone) {
    Node& node = Spy("a", {});
    Press({});
    // Hiding the node costs it the click, but the up must still come, or a widget would stay
    // pressed.
    node.SetActive(false);
    Release();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a down 1", "a up 1"));

    node.SetActive(true);
    Press({});
    node.Destroy();
    Move({5, 0});
    Move({50, 0});
    Release();
    EXPECT_THAT(heard, ElementsAre("a down 1"));
}

TEST_F(UiTouch, AHandlerThatThrowsIsLoggedAndTheClickStillComes) {
    // This handler takes the place of the one Spy set, so down and up are not noted and only the
    // click is.
    OnPress(Spy("a", {}), [] { throw Error("broken handler"); });
    Tap({});
    EXPECT_TRUE(support::TakeError("broken handler"));
    EXPECT_THAT(heard, ElementsAre("a click"));
}

TEST_F(UiTouch, AButtonDarkensWhilePressedAndSwallowsTouchesWhileDisabled) {
    // Made first, it lies behind the button by tree order. If hits passed over a disabled button,
    // the tap would be heard here.
    Spy("behind", {});
    Node& node = Spy("button", {});
    auto& button = node.Add<Button>();

    Press({});
    EXPECT_LT(node.Get<Sprite>()->tint.r, 1);
    Release();
    EXPECT_EQ(node.Get<Sprite>()->tint, Color{});

    heard.clear();
    button.SetEnabled(false);
    Tap({});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(UiTouch, TheFrontMostIsHitByPanelThenDepthThenNearnessThenTreeOrder) {
    // The rules are tried from the weakest up, each step overturning the last: the later node in
    // the tree, then the smaller z, then the greater depth, then the panel, which beats a depth of
    // 1 outside it.
    Sprite& first = Box(Group(root()), {});
    Sprite& second = Box(root(), {});
    EXPECT_EQ(HitAt({}), &second.Host());
    Place(first, 0, 0, -1);
    EXPECT_EQ(HitAt({}), &first.Host());
    second.depth = 1;
    EXPECT_EQ(HitAt({}), &second.Host());
    first.Host().Parent()->Add<Panel>().depth = 1;
    EXPECT_EQ(HitAt({}), &first.Host());
}

TEST_F(UiTouch, AWindowsBlockerLiesBehindItsOwnControlsAndBeforeOtherWindows) {
    // Depth 50 does not help this box, because the window's panel puts its touch area in front.
    // Inside the window that same area gives way to the control and the bare node.
    Box(root(), {300, 0}).depth = 50;
    Node& window = Group(root());
    window.Add<Panel>();
    SetTouchArea(window, ViewSize());
    Sprite& control = Box(window, {});
    control.depth = 5;
    Node& bare = Group(window, {-300, 0});
    SetTouchArea(bare, {100, 100});

    EXPECT_EQ(HitAt({}), &control.Host());
    EXPECT_EQ(HitAt({-300, 0}), &bare);
    EXPECT_EQ(HitAt({300, 0}), &window);
}

TEST_F(UiTouch, WhatCannotBeSeenIsNotHit) {
    const std::pair<const char*, void (*)(Node&, Node&)> ways[] = {
        {"inactive", [](Node& window, Node&) { window.SetActive(false); }},
        {"hidden layer", [](Node& window, Node&) { window.SetLayer(18); }},
        {"clear panel", [](Node& window, Node&) { SetAlpha(window, 0); }},
        {"clipped",
         [](Node& window, Node&) {
             window.Get<Panel>()->SetClip({40, 0}, {20, 20});
         }},
        {"scaled away", [](Node& window, Node&) { window.SetLocalScale({}); }},
        {"no collider", [](Node&, Node& box) { box.Get<BoxCollider>()->SetEnabled(false); }},
        {"leaving", [](Node& window, Node&) { window.Destroy(); }},
    };
    // The first check proves that the box can be hit, so the second passes only through the way
    // under test. No frame runs between them, and hidden windows stay in the tree, so each way
    // must work at once and last.
    for (const auto& [name, hide] : ways) {
        Node& window = Group(root());
        window.Add<Panel>();
        Node& inner = Group(window);
        inner.Add<Panel>();
        Node& box = Box(inner, {}).Host();
        ASSERT_EQ(HitAt({}), &box) << name;
        hide(window, box);
        EXPECT_FALSE(HitAt({})) << name;
    }
}

TEST_F(UiTouch, WindowsComeForwardWithoutEndAndKeepTheirInnerOrder) {
    std::array<Ref<Node>, 2> windows, tops;
    for (int i = 0; i < 2; ++i) {
        windows[i] = Group(root());
        windows[i]->Add<Panel>();
        tops[i] = Box(*windows[i], {}).Host();
        tops[i]->Add<Panel>().depth = 230;
        Box(*windows[i], {}).Host().Add<Panel>().depth = 7;
    }
    // The last turn, 999, leaves window 1 in front. Its top panel began at 230 and must end below
    // 10, so depths are packed together again instead of growing, with the inner order kept.
    for (int turn = 0; turn < 1000; ++turn) {
        BringForward(windows[turn % 2]);
        ASSERT_EQ(HitAt({}), tops[turn % 2]);
    }
    EXPECT_LT(tops[1]->Get<Panel>()->depth, 10);
    PushBack(windows[1]);
    EXPECT_EQ(HitAt({}), tops[0]);
}

TEST_F(UiTouch, AWindowWithNoParentYetAndAPlainWidgetComeForwardToo) {
    Sprite& plain = Box(root(), {});
    Box(root(), {}).depth = 9;
    BringForward(plain);
    EXPECT_EQ(HitAt({}), &plain.Host());

    Box(root(), {}).Host().Add<Panel>().depth = 500;
    // Brought forward before it has a parent, the window must still pass the panel at 500. As the
    // first child it would lose a tie by tree order.
    Node& window = Node::Create("window");
    window.Add<Panel>();
    Sprite& control = Box(window, {});
    BringForward(window);
    AddChild(root(), window).SetSiblingIndex(0);
    EXPECT_EQ(HitAt({}), &control.Host());
}

TEST_F(UiTouch, HitsFollowTheScreensSize) {
    Display::Instance().Resize({2400, 1080});
    Sprite& box = Box(root(), {700, 300});
    // At 1080 / 720 = 1.5 pixels a unit, x is 1200 + 700 * 1.5 = 2250 and y is 540 + 300 * 1.5 =
    // 990. The box's edge falls between 70 and 80 pixels from there.
    EXPECT_LT(glm::distance(*ScreenPointOf(box), Vec2(2250, 990)), 0.01f);
    EXPECT_EQ(ui::HitAt({2250 + 70, 990}), &box.Host());
    EXPECT_FALSE(ui::HitAt({2250 + 80, 990}));
}

TEST_F(UiTouch, ATextFieldTakesTypingOnlyWhileFocusedAndWithinItsLimit) {
    auto& field = At<TextField>(Open("Field"));
    const auto type = [](std::string_view text) {
        Input::Instance().Type(text);
        Loop::RunFor(0.1f);
    };
    type("no");
    Tap({});
    type("a\n你😀😀");
    EXPECT_EQ(field.value(), "a你😀");
    EXPECT_FALSE(field.placeholder->IsActive());

    // Backspace must take the emoji whole, not one of its bytes. Setting digitsOnly then drops the
    // x but leaves the letters already there.
    Input::Instance().PressKey(Key::Backspace);
    Loop::RunFor(0.1f);
    field.digitsOnly = true;
    type("x7");
    EXPECT_EQ(field.value(), "a你7");

    Tap({0, 300});
    EXPECT_FALSE(Input::Instance().IsTextEntry());
    Tap({});
    field.Host().Destroy();
    Loop::RunFor(0.1f);
    EXPECT_FALSE(Input::Instance().IsTextEntry());
}

// Writes its host's name and x on the node it is dropped on, before the base class handles the
// release, so the test can see what was carried and where it was let go.
class NamingItem final : public DragDropItem {
    void OnDragDropRelease(Ref<Node> surface) override {
        surface->name = fmt::format("{} at {:.0f}", Host().name, Host().LocalPosition().x);
        DragDropItem::OnDragDropRelease(surface);
    }
};

REGISTER_COMPONENT(NamingItem);

TEST_F(UiTouch, ADraggedItemCarriesACopyOutOfItsListAndDropsIt) {
    Node& list = Open("List");
    Node& row = list.At("ListContent/row1");
    row.Add<NamingItem>();
    Node& slot = Box(root(), {400, 0}).Host();
    Loop::RunFor(0.1f);
    // Counted once the list has settled, so a rise during the drag is the copy and an equal count
    // afterwards means that it is gone.
    const int nodes = Node::LiveCount();

    Drag({0, 50}, {400, 0}, 5);
    EXPECT_GT(Node::LiveCount(), nodes);
    Release();

    EXPECT_EQ(slot.name, "row1 at 400");
    EXPECT_EQ(Node::LiveCount(), nodes);
    EXPECT_EQ(list.LocalPosition(), Vec3());
}

}  // namespace
}  // namespace engine::ui
