/*
 * Changes the clock and screen, leaves a node behind and restarts, then checks that those settings
 * and the staged level last while the node and the engine's time do not.
 */
#include "support/journey.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "localserver/tables/table_store.hpp"

namespace {

using JourneyFixture = support::Journey;

TEST_F(JourneyFixture, ARestartKeepsTheSaveTheClockAndTheDeviceAndNothingElse) {
    screen = {1600, 720};
    support::StageSave({.level = 7});
    Start();
    Play("wait 1\nwait 1");
    MoveWallClock(3600);
    engine::Node::Create("leftover").KeepAcrossLevels();

    Restart();
    EXPECT_FALSE(IsShown("leftover"));
    EXPECT_EQ(engine::Time::Now(), 0);
    // The 3600 seconds moved plus two waits of one second make 3602.
    EXPECT_NEAR(engine::WallClock::UnixSeconds() - support::kTestEpoch, 3602, 1);
    EXPECT_EQ(engine::ScreenSize().x, 1600);
    EXPECT_EQ(nightreap::localserver::M("player").record().Real("level"), 7);

    ExpectError("as planned");
    engine::LogError("Failed as planned");
}

}  // namespace
