/*
 * Lays out widgets and plays pointer input against them, then compares their places in the view.
 * The view is 720 units high and its width follows the window, so expected numbers are in those
 * units and not in pixels. Tests that drag or resize run frames before they look, while the table
 * and reset tests expect their results within the call. PlaceOf rounds to whole units, which lets
 * the expectations be exact.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"
#include "support/ui_stage.hpp"

namespace engine::ui {
namespace {

class UiLayout : public testing::Test, protected support::UiStage {
protected:
    ScrollView& OpenList() {
        auto& view = At<ScrollView>(Open("List"));
        // One frame lets the new list settle before a test moves or drags it.
        Loop::RunFrame(Time::kFixedStep);
        return view;
    }

    static Vec2 PlaceOf(AnyNode node) { return glm::round(Vec2(node->LocalPosition())); }
};

TEST_F(UiLayout, ATablePlacesShownChildrenByTheirBounds) {
    auto& table = Group(root()).Add<Table>();
    table.columns = 2;
    table.padding = {5, 10};
    Sprite& wide = Box(table.Host(), {}, {200, 40});
    // A hidden child takes no cell, so the next box stands in the second column.
    Box(table.Host(), {}).Host().SetActive(false);
    Sprite& cornered = Box(table.Host(), {}, {50, 60});
    cornered.SetPivot(Side::TopLeft);
    Node& nested = Group(table.Host());
    Box(nested, {30, 0}, {20, 20});
    // With the root scaled to nothing, only bounds measured within the table still give sizes.
    root().SetLocalScale({});

    table.Reposition();
    // The columns start at 0 and 210, which is the width of 200 with 5 on each side. The first row
    // is 60 + 20 = 80 high, so the nested box has its middle at -80 - 10 - 10 = -100. Its left
    // edge lies 20 right of its node, which puts the node at 5 - 20 = -15.
    EXPECT_EQ(PlaceOf(wide), Vec2(105, -30));
    EXPECT_EQ(PlaceOf(cornered), Vec2(215, -10));
    EXPECT_EQ(PlaceOf(nested), Vec2(-15, -100));

    // Without a number of columns there is one row. Three cells of 90 with 5 on each side stand
    // 100 apart around the centre.
    table.columns = 0;
    table.cell = {90, 90};
    table.pivot = Side::Center;
    table.Reposition();
    EXPECT_EQ(PlaceOf(wide), Vec2(-100, 0));
    EXPECT_EQ(PlaceOf(nested), Vec2(100, 0));
}

TEST_F(UiLayout, AListIsClearedRefilledAndResetInOneCall) {
    ScrollView& view = OpenList();
    Node& content = view.Host().At("ListContent");
    view.MoveBy({0, 700, 0});
    EXPECT_EQ(HitAt({0, 150})->name, "row7");
    // This point lies outside the clip, where a row cannot be hit even if it reaches that far.
    EXPECT_FALSE(HitAt({0, 250}));

    DestroyChildren(content);
    Sprite& row = Box(content, {}, {300, 100});
    At<Table>(content).RepositionSoon();
    // No frame runs in between, so the reset must disregard the destroyed rows and carry out the
    // pending layout first.
    view.ResetPosition();
    EXPECT_EQ(PlaceOf(view), Vec2());
    EXPECT_EQ(HitAt({0, 150}), &row.Host());

    view.MoveBy({0, 700, 0});
    DestroyChildren(content);
    // An empty list has no bounds to go by and still returns to its start.
    view.ResetPosition();
    EXPECT_EQ(PlaceOf(view), Vec2());
}

TEST_F(UiLayout, AListIsDraggedThroughItsRowsAndGlidesOn) {
    ScrollView& view = OpenList();
    OnClick(view, "ListContent/row3", [] { FAIL() << "a drag is no click"; });
    Drag({0, -150}, {40, 50}, 10);
    // The pointer moved by 40 and 200, but the list takes up the vertical part only.
    EXPECT_EQ(PlaceOf(view), Vec2(0, 200));
    Release();
    Loop::RunFor(3);
    EXPECT_GT(PlaceOf(view).y, 350);
    EXPECT_EQ(view.speed(), 0);
}

TEST_F(UiLayout, AListSpringsBackFromBothEndsAndStandsStillWhenDisabled) {
    ScrollView& view = OpenList();
    Drag({0, 150}, {0, -150}, 10);
    // Pulled past its start the list gives way, and it returns once released.
    EXPECT_LT(PlaceOf(view).y, -50);
    Release();
    Loop::RunFor(2);
    EXPECT_EQ(PlaceOf(view), Vec2());

    view.MoveBy({0, 1400, 0});
    Drag({0, -150}, {0, 0}, 3);
    Release();
    Loop::RunFor(3);
    // The flick would carry it further, but 1600 is where the last row ends.
    EXPECT_EQ(PlaceOf(view), Vec2(0, 1600));

    view.SetEnabled(false);
    Drag({0, 150}, {0, -150}, 10);
    EXPECT_EQ(PlaceOf(view), Vec2(0, 1600));
}

TEST_F(UiLayout, PagesSnapBackAfterASlowNudgeAndTurnAfterAFlick) {
    auto& view = Group(root()).Add<ScrollView>();
    view.axis = Axis::Horizontal;
    view.panel().SetClip({}, {400, 400});
    auto& pages = Group(view.Host()).Add<CenterOnChild>();
    for (const float x : {50, 450, 850}) Box(pages.Host(), {x, 0}, {380, 380});

    // The huge strength brings the first page to the centre within one frame. The normal one is
    // then restored for the drags.
    pages.springStrength = 8000;
    pages.Recenter();
    pages.springStrength = 8;
    Loop::RunFrame(Time::kFixedStep);
    EXPECT_EQ(PlaceOf(view), Vec2(-50, 0));

    // Both drags cover 100 units, less than half the distance of 400 between pages. Over 50 frames
    // the page falls back, while over 4 the speed turns it.
    for (const auto& [frames, restsAt] : {std::pair(50, -50), {4, -450}}) {
        Drag({50, 0}, {-50, 0}, frames);
        Release();
        Loop::RunFor(2);
        EXPECT_EQ(PlaceOf(view), Vec2(restsAt, 0));
    }
}

TEST_F(UiLayout, AnchorsAndStretchesFollowTheScreensProportions) {
    auto& anchor = Group(root()).Add<Anchor>();
    anchor.SetSide(Side::BottomRight);
    Sprite& strip = Box(root(), {});
    strip.Host().Add<Stretch>().SetPadding({80, 20});
    EXPECT_EQ(PlaceOf(anchor), Vec2(640, -360));
    EXPECT_EQ(strip.size(), Vec2(1200, 700));

    // At two to one the view is 1440 wide. The anchor goes to half of that, and the strip keeps 80
    // less than the whole.
    Display::Instance().Resize({2160, 1080});
    Loop::RunFrame(Time::kFixedStep);
    EXPECT_EQ(PlaceOf(anchor), Vec2(720, -360));
    EXPECT_EQ(strip.size(), Vec2(1360, 700));
}

TEST_F(UiLayout, AFollowerStaysOverItsTargetAndLeavesWithIt) {
    Node& eye = Node::Create("eye");
    eye.tag = "MainCamera";
    const auto& camera = eye.Add<Camera>();
    Node& target = Node::Create("target");
    target.SetPosition({2, 1, 10});
    Sprite& marker = Box(Group(root(), {33, 44}), {});
    auto& follower = marker.Host().Add<FollowTarget>();
    // Only the target is given, so the follower has to find the camera itself.
    follower.target = target;

    Loop::RunFrame(Time::kFixedStep);
    EXPECT_TRUE(follower.isVisible());
    EXPECT_LT(glm::distance(*ScreenPointOf(marker), Vec2(camera.WorldToScreen(target.Position()))), 0.1f);

    target.SetPosition({0, 0, -10});
    Loop::RunFrame(Time::kFixedStep);
    EXPECT_FALSE(follower.isVisible());
    // A point behind the camera would also project onto the screen, so the marker is put above its
    // top edge.
    EXPECT_GT(ScreenPointOf(marker)->y, ScreenSize().y);

    target.Destroy();
    Loop::RunFor(0.1f);
    EXPECT_FALSE(follower.isVisible());
}

TEST_F(UiLayout, AFollowerMovedUnderAnotherRootFollowsAsItsCameraSees) {
    Node::Create("eye").Add<Camera>().Host().tag = "MainCamera";
    Node& target = Node::Create("target");
    target.SetPosition({2, 1, 10});
    Node& other = Instantiate(*Template::Load("ui/Root"));
    // The second root's camera is shifted, so a place worked out for the first root would be wrong
    // here.
    other.At("Camera").SetLocalPosition({0.5f, 0.2f, 0});
    Sprite& marker = Box(Group(root(), {33, 44}), {});
    marker.Host().Add<FollowTarget>().target = target;
    Loop::RunFrame(Time::kFixedStep);

    for (Node* under : {&other, &root()}) {
        marker.Host().SetParent(Group(*under, {-20, 10}));
        Loop::RunFrame(Time::kFixedStep);
        EXPECT_LT(glm::distance(*ScreenPointOf(marker), Vec2(Camera::Main()->WorldToScreen(target.Position()))), 0.1f)
            << under->name;
    }
}

TEST_F(UiLayout, TweensAreLinearReplaceEachOtherAndIgnoreTheTimeScale) {
    Time::SetScale(0);
    Node& node = Group(root(), {100, 0});
    MoveTo(node, {200, 0, 0}, 1);
    FadeTo(node, 0, 0);
    EXPECT_EQ(AlphaOf(node), 0);
    Loop::RunFor(0.5f);
    EXPECT_EQ(PlaceOf(node), Vec2(150, 0));

    const auto& second = MoveTo(node, {150, 80, 0}, 0.2f);
    Loop::RunFor(0.2f);
    // The second move starts where the first was interrupted and must end exactly on its goal. The
    // first would have pulled x on to 200.
    EXPECT_EQ(node.LocalPosition(), Vec3(150, 80, 0));
    EXPECT_FALSE(second.IsEnabled());

    auto& pulse = ScaleTo(node, 3, 1);
    // The tween has not run yet, so settings made after the call still hold for all of it.
    pulse.playback = Playback::PingPong;
    pulse.delay = 0.5f;
    Loop::RunFor(2);
    // Of the 2 seconds the delay takes 0.5. One second leads from 1 up to 3 and the last half
    // second back to 2.
    EXPECT_NEAR(node.LocalScale().x, 2, 0.01f);
    StopTweens(node);
    Loop::RunFor(0.3f);
    EXPECT_NEAR(node.LocalScale().x, 2, 0.01f);
}

}  // namespace
}  // namespace engine::ui
