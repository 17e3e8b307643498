/*
 * Opens the ranking window from the hub, once on the replies as served and once on a damaged one,
 * and counts and reads the rows of its two lists. The last test runs on the plain Journey instead
 * of ContestJourney, so that the arena, the challenge and the rankings each bring up the network
 * error box, which must leave a window that can still be closed.
 */
#include "contest_journey.hpp"

namespace nightreap {
namespace {

using FightRankings = ContestJourney;
using NoServer = support::Journey;

TEST_F(FightRankings, BothListsCountFromOneAndMarkThePlayer) {
    OpenFromHub("btnRank");
    Await("listContent2/1007");
    Wait(0.5f);
    Snap("lists");
    EXPECT_EQ(RowCount("listContent1"), 1);
    EXPECT_EQ(RowCount("listContent2"), 7);
    EXPECT_TRUE(IsShown("listContent1/1007/ranknum"));
    EXPECT_TRUE(IsShown("listContent2/1001/ranknum"));
    EXPECT_TRUE(IsShown("listContent2/1007/selectedbg"));
    EXPECT_FALSE(IsShown("listContent2/1001/selectedbg"));
    EXPECT_THAT(Text("labMyInfo"), testing::HasSubstr(Text("listContent1/1007/labJingJi")));

    Tap("listContent2/1002");
    EXPECT_TRUE(WaitUntil([&] { return !Requests(NetWorkCMD::GET_USER_INFO).empty(); }));
    Wait(0.6f);
    Snap("profile");
    EXPECT_THAT(Text("UserInfoWindow/labName"), testing::HasSubstr("Juniper"));
}

TEST_F(FightRankings, OddPlayersStayInTheirRows) {
    // One list is garbled and the other missing altogether: row 1007 must still be drawn with
    // texts that fit, and the missing list must come out as no rows.
    EditReplies(NetWorkCMD::GET_FIGHT_RANK, [](Json& reply) {
        Garble(reply["wlist"]);
        reply.Remove("flist");
    });
    OpenFromHub("btnRank");
    Await("listContent2/1007");
    Wait(0.5f);
    Snap("rows");
    ExpectTextsToFit("listContent2");
    EXPECT_EQ(RowCount("listContent1"), 0);
}

TEST_F(NoServer, TheArenaTheChallengeAndTheRankingsSaySoAndCanBeLeft) {
    support::StageSave({.level = 12});
    GoHome();
    for (const auto& [button, window] :
         {std::pair("btnArena", "ArenaWindow"), {"btnUChallenge", "ChallengeWindow"}, {"btnRank", "FightRankWindow"}}) {
        Tap(fmt::format("HomeInfoWindow/{}", button));
        Tap("NetErrorWindow/btnCancel");
        Wait(0.5f);
        Snap(window);
        Tap("MainInfoWindow/btnBack");
        AwaitGone(window);
    }
}

}  // namespace
}  // namespace nightreap
