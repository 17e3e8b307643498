/*
 * Runs the game loop by hand, frame by frame, and notes what the main manager tells its handlers
 * about frames, days, delays, focus and quitting. Two further tests cover what BaseManager gives
 * to other managers: server replies and the loading indicator. Each test first creates its own
 * RunningGame, and handlers are added before the frames they are meant to witness.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/runtime/local_day.hpp"
#include "game/base/runtime/timer_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "net/net_manager.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using engine::Loop;
using testing::ElementsAre;

// Keeps the command numbers in the order they arrive, so a reply delivered twice would show as two
// entries.
struct Listener : BaseManager {
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>&) override { heard.push_back(cmd); }

    std::vector<int> heard;
};

TEST(MainManager, TimersRunBeforeTheFrameEventAndGoOnWhilePaused) {
    support::RunningGame game;
    std::string order;
    game.main->OnUpdateDelegateEvent.Add([&] { order += "frame "; });
    game.main->OnFixedUpdateDelegateEvent.Add([&] { order += "step "; });
    TimerManager::Instance().Add([&] { order += "timer "; }, 0.1f, true);

    game.main->PauseGame();
    // 0.11 s is enough for one 0.1 s timer tick. It would also hold a fixed step, but pausing
    // holds those back while timers and the frame event go on.
    Loop::RunFrame(0.11f);
    EXPECT_EQ(order, "timer frame ");

    game.main->ResumeGame();
    // After resuming, 0.02 s gives one fixed step, which comes before the frame event, and is too
    // short for another timer tick.
    Loop::RunFrame(0.02f);
    EXPECT_EQ(order, "timer frame step frame ");
}

TEST(MainManager, TellsOnceOfEachTurnOfTheLocalDayEitherWay) {
    support::RunningGame game;
    engine::WallClock::Simulate(engine::DateTime{2026, 3, 15, 23, 59, 59}.ToUnix());
    // This frame lets the game take in the simulated date before the handler is added, so the jump
    // to that date is not counted as a turn.
    Loop::RunFrame(0.02f);
    int turns = 0;
    LocalDay::Instance().OnDayTurned.Add([&] { ++turns; });
    // The moment and the turns told by then.
    const std::pair<engine::DateTime, int> moments[] = {
        {{2026, 3, 15, 23, 59, 59}, 0}, {{2026, 3, 16, 0, 0, 0}, 1}, {{2026, 3, 16, 23, 59, 59}, 1},
        {{2026, 3, 16, 12}, 1},         {{2026, 3, 15, 23}, 2},  // the clock set back a day
        {{2026, 3, 31, 23, 59, 59}, 3}, {{2026, 4, 1, 0, 0, 1}, 4},  {{2027, 1, 1}, 5},
    };
    // A change of date counts as one turn however far it goes: from 15 March to 31 March the count
    // moves from 2 to 3.
    for (const auto& [moment, told] : moments) {
        engine::WallClock::Simulate(moment.ToUnix());
        Loop::RunFrame(0.02f);
        // The second frame at the same moment would raise the count again if a turn were told more
        // than once.
        Loop::RunFrame(0.02f);
        EXPECT_EQ(turns, told) << moment.month << "-" << moment.day << " " << moment.hour;
    }
}

TEST(MainManager, TheFirstDelayedCallUsesUpTheEvent) {
    support::RunningGame game;
    int calls = 0;
    game.main->OnDelayCallDelegateEvent.Add([&] { ++calls; });
    // Both delays have passed after 1.4 s, yet the handler runs once: the first call, at 0.5 s,
    // leaves the event empty for the second.
    game.main->DelayCall(0.5f);
    game.main->DelayCall(1);

    Loop::RunFor(0.4f);
    EXPECT_EQ(calls, 0);
    Loop::RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST(MainManager, TellsOfTheFocusAndDisposesTheSceneAtQuit) {
    support::RunningGame game;
    std::string told;
    game.main->OnGameBackHomeDelegateEvent.Add([&] { told += "away "; });
    game.main->OnGameComeBackDelegateEvent.Add([&] { told += "back "; });
    Loop::SetFocused(false);
    Loop::SetFocused(true);
    EXPECT_EQ(told, "away back ");

    // Taken before the shutdown, so that the scene's state can still be read after it.
    const auto scene = CurrentScene();
    Loop::Shutdown();
    EXPECT_FALSE(scene->IsAlive);
    EXPECT_FALSE(MainManager::Existing());
}

TEST(BaseManager, HearsRepliesOnceEachFromTheGamesStartOn) {
    support::RunningGame game;
    Listener listener;
    listener.Initialize();
    game.local->replies[NetWorkCMD::GET_LIBAO] = "{}";
    game.local->replies[NetWorkCMD::ENTER_SCENE] = R"({"result":0,"sceneid":0,"revivecost":0})";

    game.Ask(NetWorkCMD::GET_LIBAO);
    game.Ask(NetWorkCMD::ENTER_SCENE);
    EXPECT_THAT(listener.heard, ElementsAre());

    // Replies from before the start are not delivered late: the list holds just the one asked for
    // afterwards.
    game.StartGame();
    game.Ask(NetWorkCMD::GET_LIBAO);
    EXPECT_THAT(listener.heard, ElementsAre(NetWorkCMD::GET_LIBAO));
}

TEST(BaseManager, ShowsNoIndicatorOverTheSceneLoadingWindow) {
    support::RunningGame game;
    BaseManager::ShowLoading(true);
    SceneManager::Instance().ShowLoading();
    BaseManager::ShowLoading(false);
    EXPECT_FALSE(game.hud->loading);
    // The loading window is still up, so asking again for the indicator has no effect.
    BaseManager::ShowLoading(true);
    EXPECT_FALSE(game.hud->loading);
}

}  // namespace
}  // namespace nightreap
