/*
 * Checks the step-by-step guide over the hub: when it appears, which taps it lets through, what it
 * keeps from the room, and that it does not return once passed. Every test stages a save first,
 * since the save decides where the guide stands, and two of them swap the step table for a short
 * one so that the order and kind of steps are known. The last one begins with the tutorial itself.
 */
#include <gmock/gmock.h>

#include "battle/ai/base_ai_controller.hpp"
#include "battle/home/home_scene.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "home_room_journey.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "tutorial_journey.hpp"

namespace {

using namespace nightreap;
using Guide = HomeRoomJourney;
constexpr auto kTutorialDone = support::StagedSave::Guide::TutorialDone;

TEST_F(Guide, PointsAtTheMapOnceAndNotAfterARestart) {
    support::StageSave({.guide = kTutorialDone});
    GoHome();
    Wait(4);
    Snap("map");
    // After the tutorial the guide goes on at step 8, whose text comes from the step table.
    EXPECT_EQ(Text("NewStepWindow/labMessage"), NewStepManager::Instance().dictNewStepVO.At("8")->message);
    EXPECT_TRUE(IsShown("arrowSprite"));
    EXPECT_FALSE(CanTap("btnTask"));
    Tap("NewStepWindow/btnClick");
    Await("WorldMap", 1);
    EXPECT_FALSE(IsShown("NewStepWindow"));
    Wait(0.5f);

    // The step must have been stored when it was passed, or the guide would point at the map
    // again.
    Quit();
    GoHome();
    Wait(1);
    EXPECT_FALSE(IsShown("NewStepWindow"));
}

TEST_F(Guide, StepsFollowEachOtherAndPressWhatTheyPointAt) {
    TableByKey<NewStepVO> steps;
    for (const NewStepVO& step : {
             NewStepVO{.key = "1"},
             NewStepVO{.key = "8", .message = "No area: tap anywhere.", .handside = 2},
             NewStepVO{.key = "9",
             .handside = 1,
             .keyObject = "HomeInfoWindow/bottomLeft/btnCoinAD",
             .clickszie = "90,90",
             .clickfunction = 5,
             .mask = 1},
             NewStepVO{.key = "10", .message = "The last one.", .handside = -1},
         }) {
        steps.Set(step.key, Make<NewStepVO>(step));
    }
    // With no gold to begin with, any gold later proves that the tap on the guide's area also
    // pressed the button beneath it. The save and the table have to be set before GoHome, which
    // starts the guide.
    support::StageSave({.gold = 0, .guide = kTutorialDone});
    UseTable("newstep", steps);
    GoHome();
    const Vec2 anywhere{900, 500};
    TapAt(anywhere);
    EXPECT_EQ(NewStepManager::Instance().CurStep, "8") << "no tap counts before the message begins";
    Wait(0.6f);
    TapAt(anywhere);
    ASSERT_EQ(NewStepManager::Instance().CurStep, "9");

    Wait(1);
    TapAt(anywhere);
    EXPECT_EQ(NewStepManager::Instance().CurStep, "9") << "a silent step is passed only through its area";
    EXPECT_FALSE(IsShown("anchorAvatar"));
    // Step 9 has a mask and no message, so the tap must land on the button it names.
    TapAt(*ui::ScreenPointOf(Await("btnCoinAD")));
    Wait(1);
    EXPECT_GT(RoleManager::Instance().roleBaseInfo()->gold, 0);

    HomeScene::Current()->AlertMessageBox(AlertMessageType::OK, "A box does not hide the guide.");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("NewStepWindow/labMessage"));
    Tap("AlertWin/OkBtn");
    Wait(0.5f);
    // Step 10 has no area, so a tap anywhere passes it, and being the last it closes the guide.
    TapAt(anywhere);
    EXPECT_FALSE(IsShown("NewStepWindow"));
}

TEST_F(Guide, HoldsTheRoomUntilItAndEveryWindowOverItHaveGone) {
    TableByKey<NewStepVO> steps;
    for (const NewStepVO& step : {NewStepVO{.key = "1"}, NewStepVO{.key = "8", .message = "Hello.", .handside = 2}}) {
        steps.Set(step.key, Make<NewStepVO>(step));
    }
    support::StageSave({.guide = kTutorialDone});
    UseTable("newstep", steps);
    GoHome();
    Await("NewStepWindow/labMessage");
    // The callback closes the guide directly instead of tapping through it, so that the shared
    // check can set its going against that of another window.
    ExpectTheRoomHeldUntilTheLastWindowGoes([&] {
        Await("NewStepWindow").Get<BaseWindow>()->Close();
        AwaitGone("NewStepWindow");
    });
}

TEST_F(Guide, TheMonstersStandStillAfterTheStepThatBringsOnTheBoss) {
    support::StageSave({.guide = support::StagedSave::Guide::NotBegun});
    Start();
    Await("StartWindow");
    Tap("satrtGameBtn");
    BringOnTheButcher(*this);
    EXPECT_FALSE(IsShown("NewStepWindow"));
    // The stop is one static flag for all controllers, so it holds the monsters already there as
    // well as the boss.
    EXPECT_TRUE(BaseAIController::isStop());
}

}  // namespace
