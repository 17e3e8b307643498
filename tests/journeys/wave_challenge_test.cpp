/*
 * Plays the wave challenge from the hub's ranking through a run to its result and back, and
 * compares the windows with the requests the server received. OpenRanking, StartRun and GiveUp are
 * the steps of a run and must come in that order, since each taps a window that the one before has
 * brought up. EditReplies changes what the server answers, and has to be set before the window
 * that asks is opened.
 */
#include "battle/drops/drop_manager.hpp"
#include "battle/scenes/challenge_scene.hpp"
#include "contest_journey.hpp"
#include "drive/fight.hpp"
#include "engine/core/time.hpp"
#include "game/base/kinds.hpp"

namespace nightreap {
namespace {

// Gives the scenarios the steps of a run and the two requests they count: one fills the ranking,
// the other reports a finished run.
class WaveChallenge : public ContestJourney {
protected:
    static constexpr int kInfo = NetWorkCMD::CHALLENGE_GET_RANKINO;
    static constexpr int kReport = NetWorkCMD::CHALLENGE_SUBMIT;

    // Valid only during a run, because it takes the current scene to be the challenge.
    static int Wave() { return CurrentScene().As<ChallengeScene>()->CurWave; }

    void OpenRanking() {
        OpenFromHub("btnUChallenge");
        Await("ChallengeWindow/ListContent/avatar");
    }

    void StartRun() {
        Tap("ChallengeWindow/btnChallenge");
        AwaitFight("ControlPanelWindow");
    }

    // Returns without waiting for the result, so that a test can still act between the exit and
    // the result window.
    void GiveUp() {
        Tap("ControlPanelWindow/btnFuBen");
        Tap("ExitWindow/btnExit");
    }
};

TEST_F(WaveChallenge, WavesComeUntilDeathAndTheRunIsPaidAndRanked) {
    OpenRanking();
    Wait(0.5f);
    Snap("ranking");
    EXPECT_EQ(Text("labChallengeTime"), "Runs left: 5/5");
    EXPECT_EQ(Text("ListContent/1001/labWave"), "Wave 14");
    // Taken before the run, as the gold collected in it is added to the account only at its end.
    const int goldBefore = Me().gold;

    StartRun();
    ASSERT_TRUE(drive::Fight(*this, 180, [] { return Wave() == 3; }));
    Wait(1.5f);
    Snap("wave");
    ASSERT_TRUE(drive::Fight(*this, 180, [] { return Wave() == 4; }));
    // Nothing fights for the player any more, so the fourth wave's monsters bring the run to its
    // end.
    ASSERT_TRUE(WaitUntil([] { return CurrentScene()->Player->IsDeath(); }, 300));
    const float death = engine::Time::Now();
    int collected = 0;
    // Summed before the result window is awaited, to have a figure that doesn't come from that
    // window. Only drops of DROP_TYPE1 count as gold.
    for (const Shared<ItemVO>& item : DropManager::Instance().DropList()) {
        if (item->type == DropType::DROP_TYPE1) collected += item->num;
    }
    Await("ChallengeResultWindow");
    // The window follows a death after 2.8 to 3.6 s.
    EXPECT_NEAR(engine::Time::Now() - death, 3.2f, 0.4f);
    Wait(0.5f);
    Snap("result");
    EXPECT_EQ(Requests(kReport).at(0).Ints("result").at(0), 4);
    EXPECT_EQ(Text("labLun"), "Wave 4");
    EXPECT_GT(collected, 0);
    EXPECT_EQ(Text("ChallengeResultWindow/labGold"), std::to_string(collected));

    Tap("ChallengeResultWindow/btnOK");
    AwaitFight("ChallengeWindow/ListContent/1007");
    Wait(0.5f);
    Snap("ranked");
    EXPECT_EQ(Me().gold, goldBefore + collected);
    EXPECT_EQ(Text("ListContent/1007/labWave"), "Wave 4");
    // The player had no run on record before; wave 4 puts them in fifth place.
    EXPECT_EQ(Text("ListContent/1007/labRanknum"), "5");
    EXPECT_THAT(Text("labChallengeInfo"), testing::HasSubstr("4\n"));
    EXPECT_THAT(Text("labChallengeTime"), testing::StartsWith("Runs left: 4/5  ("));
}

TEST_F(WaveChallenge, LeavingReportsTheRunOnceAndShowsTheResultAtOnce) {
    OpenRanking();
    StartRun();
    Wait(2);
    GiveUp();
    // As when a shot that was on its way kills the player.
    CurrentScene()->OnPlayerDeath(Me().id);
    // Within a second, and so without the delay of about 3.2 s that follows a death.
    Await("ChallengeResultWindow", 1);
    // Leaves time for a second report to arrive, which the count below would then show.
    Wait(1);
    ASSERT_EQ(Requests(kReport).size(), 1);
    EXPECT_EQ(Requests(kReport).at(0).Text("result"), "1|0|0");
    EXPECT_EQ(Text("ChallengeResultWindow/labScore"), "Score 100");
    Tap("ChallengeResultWindow/btnOK");

    // The next run's monsters are not left standing still.
    AwaitFight("ChallengeWindow/ListContent/avatar");
    StartRun();
    // Losing health without doing anything proves that the monsters move and attack.
    EXPECT_TRUE(WaitUntil([] { return Me().hp() < Me().maxHp(); }));
}

TEST_F(WaveChallenge, ADoubleClickOnStartAgainstASlowServerStartsOneRunWhoseResultCounts) {
    OpenRanking();
    DoubleClickOnASlowServer("ChallengeWindow/btnChallenge", NetWorkCMD::CHALLENGE_ENTER);
    AwaitFight("ControlPanelWindow");
    Wait(2);
    GiveUp();
    Await("ChallengeResultWindow");
    // Both clicks fall before the slow answer; a second entry would have cost another run, and the
    // label at the end would say 3/5.
    EXPECT_EQ(Requests(NetWorkCMD::CHALLENGE_ENTER).size(), 1);
    ASSERT_EQ(Requests(kReport).size(), 1);
    EXPECT_EQ(Text("ChallengeResultWindow/labScore"), "Score 100");

    Tap("ChallengeResultWindow/btnOK");
    AwaitFight("ChallengeWindow/ListContent/avatar");
    Wait(0.5f);
    Snap("back");
    EXPECT_THAT(Text("labChallengeTime"), testing::StartsWith("Runs left: 4/5  ("));
}

TEST_F(WaveChallenge, ARunThatComesBackIsAskedForOnceAndNoRowIsDoubled) {
    // Leaves two runs and 4 seconds to the next one, and cuts the ranking to two rows, the second
    // with wave 0, which is shown as "Wave 1".
    EditReplies(kInfo, [](Json& reply) {
        const Json info = reply["challengeInfo"];
        info["player_challenge"].Set("left_times", 2);
        info["player_challenge"].Set("last_time", 4);
        info.Set("week_rank", Json::Array({info["week_rank"][0], info["week_rank"][1]}));
        info["week_rank"][1].Set("wave", 0);
    });
    OpenRanking();
    // Ends the editing now that the window has its reply, so the request made when the countdown
    // runs out gets the server's own answer.
    EditReplies(kInfo, {});
    EXPECT_THAT(Text("labChallengeTime"), testing::MatchesRegex(R"(Runs left: 2/5  \(00:0[34]\))"));
    EXPECT_EQ(Text("ListContent/1002/labWave"), "Wave 1");

    Tap("ChallengeWindow/btnViewAward");
    Wait(0.5f);
    Snap("awards");
    EXPECT_EQ(Text("ChallengeRankAwardItem[1]/labRecod"), "Juniper");
    // The ranking was cut to two players, so the third place has an award but nobody to name.
    EXPECT_EQ(Text("ChallengeRankAwardItem[2]/labRecod"), "无");
    Tap("ChallengeAwardWindow/btnClose");

    Wait(8);
    // One request on opening and one at the end of the 4 seconds. The rest of the wait would
    // reveal a request repeated while the countdown stands at zero.
    EXPECT_EQ(Requests(kInfo).size(), 2);
    EXPECT_EQ(Text("labChallengeTime"), "Runs left: 5/5");
    // The second reply replaces the two rows of the first; added to them, it would make 8.
    EXPECT_EQ(RowCount("ListContent"), 6);
}

TEST_F(WaveChallenge, AServerThatGoesAwayInMidRunLeavesAWayHome) {
    OpenRanking();
    StartRun();
    StopServer();
    GiveUp();
    // The first error comes from leaving the fight, the second one appears over the ranking.
    // Cancelling both must still lead back to the hub.
    Tap("NetErrorWindow/btnCancel");
    AwaitFight("ChallengeWindow");
    Tap("NetErrorWindow/btnCancel");
    Tap("MainInfoWindow/btnBack");
    AwaitGone("ChallengeWindow");
}

TEST_F(WaveChallenge, OddPlayersAndAwardsStayInTheirRows) {
    EditReplies(kInfo, [](Json& reply) {
        Garble(reply["challengeInfo"]["week_rank"]);
        // A rank of 200 digits tests the width of a row, and an award of four lines its height.
        reply["challengeInfo"]["challeng_rank_award"][0].Set("rank", std::string(200, '8'));
        reply["challengeInfo"]["challeng_rank_award"][1].Set("award", "a\nheap\nof\ncash");
    });
    OpenRanking();
    Wait(0.5f);
    Snap("rows");
    ExpectTextsToFit("ListContent");
    Tap("ChallengeWindow/btnViewAward");
    Wait(0.5f);
    Snap("awards");
    ExpectTextsToFit("ChallengeAwardWindow/ListContent");
}

}  // namespace
}  // namespace nightreap
