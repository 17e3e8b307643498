/*
 * Feeds touches, keys and text into the input by hand and checks what each frame shows of them.
 * Events that arrive between two frames are queued, so that a quick press and release are both
 * seen. Frames runs the loop and turns its touches into text, and Swipe builds on it to draw a
 * finger along a path. The last test goes one level up, to the recognizers that turn touches into
 * taps and drags.
 */
#include "engine/input/input.hpp"

#include <gmock/gmock.h>

#include "engine/input/gestures.hpp"
#include "engine/scene/loop.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

/// Runs frames and writes down each one's touches, as "id phase x".
std::vector<std::string> Frames(int count) {
    constexpr std::array kPhases{"began", "moved", "rests", "ended"};
    std::vector<std::string> frames;
    while (count-- > 0) {
        Loop::RunFor(0.02f);
        std::string& frame = frames.emplace_back();
        for (const Touch& touch : Input::Instance().touches()) {
            // The phase serves as an index, so the names above must stay in the order of the enum.
            frame += fmt::format("[{} {} {}]", touch.id, kPhases[static_cast<int>(touch.phase)], touch.position.x);
        }
    }
    return frames;
}

void Swipe(std::initializer_list<float> places) {
    Input& input = Input::Instance();
    // The finger goes down at the first place, and the loop's first move then leads to that same
    // place, which adds no distance.
    input.PressTouch(1, {*places.begin(), 0});
    for (const float x : places) {
        input.MoveTouch(1, {x, 0});
        // Two frames for each place leave room for the press and the first move, which cannot
        // share one.
        Frames(2);
    }
    input.ReleaseTouch(1);
    Frames(1);
}

TEST(Input, TapsFasterThanAFrameLoseNoPhaseAndHoldUpNoOtherFinger) {
    Input& input = Input::Instance();
    input.PressTouch(1, {10, 0});
    // Finger 1 has four events waiting and shows one a frame, while finger 2 begins at once. In
    // the fourth frame finger 1 is a new touch and so is listed after finger 2.
    input.MoveTouch(1, {20, 0});
    input.ReleaseTouch(1);
    input.PressTouch(1, {30, 0});
    input.PressTouch(2, {99, 0});
    EXPECT_THAT(Frames(4), ElementsAre("[1 began 10][2 began 99]", "[1 moved 20][2 rests 99]",
                                       "[1 ended 20][2 rests 99]", "[2 rests 99][1 began 30]"));
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd) {
    Input& input = Input::Instance();
    input.multiTouch = false;
    input.PressTouch(1, {10, 0});
    input.PressTouch(2, {20, 0});
    input.ReleaseTouch(1);
    // Finger 1 is up by now, but finger 2 was turned away when it went down and stays ignored, so
    // the third frame is empty.
    input.MoveTouch(2, {25, 0});
    EXPECT_THAT(Frames(3), ElementsAre("[1 began 10]", "[1 ended 10]", ""));
}

TEST(Input, QuickKeyStrokesEachGetAFrameAndTextNeedsEntry) {
    Input& input = Input::Instance();
    // No text entry is open yet, so this text is dropped and does not turn up later.
    input.Type("lost");
    input.SetTextEntry(true);
    input.Type("kept");
    for (int stroke = 0; stroke < 2; ++stroke) {
        input.PressKey(Key::Backspace);
        input.ReleaseKey(Key::Backspace);
    }
    std::string seen;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        // Each stroke of Backspace gets a frame of its own, and the text appears in the first
        // frame alone, which gives "kept<", "<" and ".".
        seen += input.typedText() + (input.KeyWentDown(Key::Backspace) ? "<" : ".");
    }
    EXPECT_EQ(seen, "kept<<.");
    EXPECT_FALSE(input.IsKeyDown(Key::Backspace));
}

TEST(Input, AFaultyListenerCostsTheOthersNothing) {
    bool told = false;
    // The faulty listener is added first, so the second one is told only if the error is caught
    // between them.
    Input::Instance().touchesUpdated.Add([] { throw Error("broken listener"); });
    Input::Instance().touchesUpdated.Add([&] { told = true; });
    Frames(1);
    EXPECT_TRUE(told);
    EXPECT_TRUE(support::TakeError("broken listener"));
}

TEST(Gestures, ATremblingTapIsNoMoveAndADragLosesNoDistance) {
    Node& node = Node::Create();
    node.Add<GestureRecognizer>();
    DragRecognizer& drag = node.Add<DragRecognizer>();
    std::string seen;
    float dragged = 0;
    Gestures::Instance().fingerDown.Add([&] { seen += "down "; });
    Gestures::Instance().fingerMoveBegin.Add([&] { seen += "moving "; });
    Gestures::Instance().fingerUp.Add([&] { seen += "up "; });
    drag.dragBegin.Add([&] { seen += "begin "; });
    drag.dragMove.Add([&](Vec2 delta) { dragged += delta.x; });
    drag.dragEnd.Add([&] { seen += "end "; });

    // The finger strays at most 4 from where it went down, which still counts as a tap. In the
    // next swipe a distance of 6 is enough to begin a drag.
    Swipe({100, 104, 97});
    EXPECT_EQ(std::exchange(seen, ""), "down up ");
    Swipe({100, 106, 130, 180});
    EXPECT_EQ(std::exchange(seen, ""), "down moving begin up end ");
    // From 100 to 180 is 80, so the stretch covered before the drag was recognised is handed over
    // as well.
    EXPECT_EQ(dragged, 80);

    // An inactive node must bring no gesture at all, not even the finger going down.
    node.SetActive(false);
    Swipe({100, 200});
    EXPECT_EQ(seen, "");
}

}  // namespace
}  // namespace engine
