/*
 * Starts tweens on fresh nodes, lets the loop run for part of their time and checks the values in
 * between and at the end. Several tests disturb a running tween with a move, a rival tween, a
 * pause or a level load. Where an onComplete must not be called, it reports a failure itself.
 */
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

#include "engine/render/screen_fade.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"

namespace engine::tween {
namespace {

TEST(Tweens, StartAfterTheirDelayFromWhereTheNodeThenIsAndCompleteOnce) {
    Node& node = Node::Create();
    int completions = 0;
    MoveTo(node, {10, 0, 0}, {.time = 0.4f, .delay = 0.2f, .onComplete = [&] { ++completions; }});
    Loop::RunFor(0.1f);
    node.SetPosition({2, 0, 0});
    Loop::RunFor(0.3f);
    // The move starts at 0.2 from x = 2 and is half done at 0.4. Easing out has then covered three
    // quarters of the 8 units, which gives 2 + 6.
    EXPECT_NEAR(node.Position().x, 8, 0.01f) << "eases out";
    Loop::RunFor(0.2f);
    EXPECT_EQ(node.Position(), Vec3(10, 0, 0));
    // Running on past the end shows that completion is not reported again.
    Loop::RunFor(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsTweening(node));
}

TEST(Tweens, ANewMoveReplacesTheRunningMoveOnly) {
    Node& node = Node::Create();
    MoveTo(node, {10, 0, 0}, {.ease = Ease::Linear, .onComplete = [] { ADD_FAILURE(); }});
    ScaleTo(node, Vec3(3), {});
    Loop::RunFor(0.5f);
    // This stops the first move halfway at x = 5 and then changes y only, while the scaling runs
    // to its end.
    MoveAxisTo(node, Axis::Y, -5, {.time = 0.3f});
    Loop::RunFor(1);
    EXPECT_LT(glm::distance(node.Position(), {5, -5, 0}), 0.001f);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
}

TEST(Tweens, APathIsFollowedAtAnEvenPace) {
    Node& node = Node::Create();
    MoveAlong(node, {{1, 0, 0}, {2, 0, 0}, {10, 0, 0}}, {.ease = Ease::Linear}, true);
    Loop::RunFor(0.5f);
    // The path is 10 long from the origin, so half the time gives 5, however unevenly the points
    // are spread.
    EXPECT_NEAR(node.Position().x, 5, 0.1f);
    EXPECT_NEAR(node.Forward().x, 1, 0.001f);
    Loop::RunFor(0.5f);
    EXPECT_EQ(node.Position(), Vec3(10, 0, 0));
}

TEST(Tweens, OverlappingShakesLeaveTheNodeWhereItWas) {
    Node& node = Node::Create();
    node.SetPosition({1, 2, 3});
    // Each shake lasts 0.2 and the next begins after 0.1. The later one must return to the true
    // place, not to the shaken one it started from.
    for (int shake = 0; shake < 3; ++shake) {
        Shake(node, {0.5f, 0.5f, 0}, {.time = 0.2f});
        Loop::RunFor(0.1f);
        EXPECT_NE(node.Position(), Vec3(1, 2, 3));
    }
    Loop::RunFor(0.2f);
    EXPECT_EQ(node.Position(), Vec3(1, 2, 3));
}

TEST(Tweens, WaitWhileInactiveAndEndWithTheirNode) {
    Node& node = Node::Create();
    float value = 0;
    Value(node, 0, 100, [&](float now) { value = now; }, {.ease = Ease::Linear, .onComplete = [] { ADD_FAILURE(); }});
    node.SetActive(false);
    Loop::RunFor(0.5f);
    node.SetActive(true);
    Loop::RunFor(0.5f);
    node.Destroy();
    Loop::RunFor(1);
    // The inactive half second does not count, so only half of the tween has run.
    EXPECT_NEAR(value, 50, 0.01f);
}

TEST(Tweens, TheScreenFadeIsClearedAtOnceOrByALevelLoad) {
    const float& amount = ScreenFade::Instance().amount;
    FadeScreenFrom(1, {.ease = Ease::Linear});
    Loop::RunFor(0.24f);
    EXPECT_NEAR(amount, 0.76f, 0.001f);
    // A time of 0 sets the value within the call, before any frame, and ends the running fade.
    FadeScreenTo(0, {.time = 0});
    EXPECT_EQ(amount, 0);

    FadeScreenTo(0.8f, {});
    Levels::Load("yard");
    Loop::RunFor(2);
    EXPECT_EQ(amount, 0);
}

}  // namespace
}  // namespace engine::tween
