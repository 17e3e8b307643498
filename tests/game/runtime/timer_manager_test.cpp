/*
 * Counts timer ticks by running frames slightly longer than a tick, and notes at which tick each
 * callback fires. The fixture owns the running game and the tick counter, and callbacks from
 * NoteIn write that counter into a test's own vector. Tests that need uneven frames call the loop
 * directly and check how many calls came instead.
 */
#include "game/base/runtime/timer_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/loop.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

struct Timers : testing::Test {
    /// Frames a little longer than a tick, each of which counts one.
    void RunTicks(int count) {
        for (int i = 0; i < count; ++i) {
            ++tick;
            engine::Loop::RunFrame(0.101f);
        }
    }

    // The callback refers to the given vector and does not copy it, so the vector must outlive the
    // timer's last call.
    CallBack NoteIn(std::vector<int>& ticks) {
        return [&] { ticks.push_back(tick); };
    }

    // Declared before timers, so the game is set up by the time the timer manager is fetched.
    support::RunningGame game;
    TimerManager& timers = TimerManager::Instance();
    int tick = 0;
};

// One second is 10 ticks. The second timer is added stopped and started after tick 4, so it fires
// at 14 and 24; reset to 0.2 s after tick 25, it fires at 27 and 29. An interval of 0.05 s is
// shorter than a tick and does not fire.
TEST_F(Timers, FireEveryIntervalFromTheirOwnStart) {
    std::vector<int> first, second, tooShort;
    timers.Add(NoteIn(first), 1, true);
    timers.Add(NoteIn(tooShort), 0.05f, true);
    const int id = timers.Add(NoteIn(second), 1, false);
    RunTicks(4);
    timers.Start(id);
    RunTicks(21);
    timers.ResetAndStart(id, 0.2f);
    RunTicks(5);

    EXPECT_THAT(first, ElementsAre(10, 20, 30));
    EXPECT_THAT(second, ElementsAre(14, 24, 27, 29));
    EXPECT_THAT(tooShort, ElementsAre());
}

TEST_F(Timers, CountAfreshAfterTheLastOneStopped) {
    std::vector<int> fired;
    const int id = timers.Add(NoteIn(fired), 1, true);
    RunTicks(7);
    timers.Stop(id);
    RunTicks(30);
    timers.Start(id);
    // The 7 ticks from before the stop do not count: 0.9 s after the restart nothing has fired,
    // and the call comes within the next 0.2 s.
    engine::Loop::RunFor(0.9f);
    EXPECT_THAT(fired, ElementsAre());
    engine::Loop::RunFor(0.2f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Timers, CatchUpByOneTickAFrame) {
    std::vector<int> fired;
    timers.Add(NoteIn(fired), 0.1f, true);
    for (const size_t expected : {1, 2, 3, 3}) {
        // The first frame holds three ticks, but each frame pays out one. The next two short
        // frames deliver the rest, and the fourth finds nothing left.
        engine::Loop::RunFrame(expected == 1 ? 0.32f : 0.001f);
        EXPECT_EQ(fired.size(), expected);
    }
}

TEST_F(Timers, MayBeRemovedFromInsideACallback) {
    std::vector<int> removed, kept;
    int ownId = 0, otherId = 0;
    // Both ids are captured by reference because they are assigned after the callback is made.
    // This timer is added first and removes the third before that one's turn in the same tick; the
    // one between them must still fire.
    ownId = timers.Add([&] { timers.Remove(ownId), timers.Remove(otherId); }, 0.1f, true);
    timers.Add(NoteIn(kept), 0.1f, true);
    otherId = timers.Add(NoteIn(removed), 0.1f, true);
    RunTicks(2);

    EXPECT_THAT(kept, ElementsAre(1, 2));
    EXPECT_THAT(removed, ElementsAre());
    EXPECT_FALSE(timers.GetTimerVo(ownId));
}

}  // namespace
}  // namespace nightreap
