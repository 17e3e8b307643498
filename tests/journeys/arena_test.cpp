/*
 * Plays the arena from the hub to the result and home again, against the local server with replies
 * edited on the way. OpenLadder comes first, Challenge starts a fight from a row of the list,
 * AwaitGo sits out the countdown, ShootUntil holds the trigger until a window appears, and
 * LeaveResult returns to the ladder. EditReplies changes what the client is told, and Requests
 * shows what it asked. Quit followed by GoHome tells what the save has kept from what the client
 * merely remembers.
 */
#include "contest_journey.hpp"
#include "engine/core/log.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/floating/flow_font_tips.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/social_commands.hpp"
#include "support/logins.hpp"
#include "support/proving_ground.hpp"

namespace nightreap {
namespace {

/// Stands before the local server and takes the player out of its scene-entry replies.
struct EntryWithoutThePlayer final : LocalServer {
    // The save handles the command in full before the reply is trimmed, so nothing is lost on its
    // side. Only the scene entry loses its player record; other replies pass through as they are.
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override {
        const std::string reply = save.HandleCMD(cmd, data);
        if (cmd != NetWorkCMD::ENTER_SCENE) return reply;
        engine::Json json = engine::Json::Parse(reply);
        json.Remove("playerinfo");
        return json.Write();
    }
    std::string GetPlayerInfo() override { return save.GetPlayerInfo(); }
    std::string GetPlayerEquipInfo() override { return save.GetPlayerEquipInfo(); }
    std::string GetPlayerAtt() override { return save.GetPlayerAtt(); }
    void MakeLocalMail(MailVO& mail) override { save.MakeLocalMail(mail); }

    LocalManager& save = LocalManager::Instance();
};

class Arena : public ContestJourney {
protected:
    /// The stand-in's residents: the strongest, one of middling strength and the weakest.
    static constexpr int kMarrow = 1001, kWren = 1004, kCinder = 1005;
    static constexpr int kLists = NetWorkCMD::ARENA_GET_RANKINO;
    static constexpr int kChallenge = NetWorkCMD::ARENA_CHALLENGE_USER;
    static constexpr int kResult = NetWorkCMD::ARENA_SUBMIT_RESULT;

    static Character& Opponent() {
        // Needs a challenge that was accepted and a scene that already holds the opponent, as
        // neither lookup is checked for null.
        return *CurrentScene()->PlayerDic.Get(ArenaManager::Instance().OtherPlayerBaseVO->id);
    }
    // Results are sent as this id, a bar and a code: 1 for a win, 2 for a loss and 0 when the time
    // ran out.
    static std::string FightId() { return std::to_string(ArenaManager::Instance().arena_Id); }

    // Waits for an avatar in the list and not just for the window, which can be up before its rows
    // are there.
    void OpenLadder() {
        OpenFromHub("btnArena");
        Await("ArenaWindow/ListContent/avatar");
    }

    // The player must have a row with a fight button in the tab that is open, whether in the
    // ladder or in the record.
    void Challenge(int playerId) {
        Tap(fmt::format("ListContent/{}/btnViewInfo", playerId));
        AwaitFight("ArenaPanelWindow");
    }

    /// Back home and into the ladder again, in the same run.
    void Reopen() {
        Tap("MainInfoWindow/btnBack");
        // The old window has to be gone first, or the wait for an avatar below could be met by its
        // rows.
        AwaitGone("ArenaWindow");
        Tap("HomeInfoWindow/btnArena");
        Await("ArenaWindow/ListContent/avatar");
    }

    void AwaitGo() { AwaitGone("ArenaPanelWindow/labTimer"); }

    void EditOpponent(const Json& changes) {
        // The changes are captured by value because the reply is edited after this call has
        // returned. They are laid over the opponent's record one key at a time, and keys not named
        // keep what the server sent.
        EditReplies(kChallenge, [changes](Json& reply) {
            for (const auto& [key, value] : changes.Members()) reply["userinfo"].Set(key, value);
        });
    }

    void ShootUntil(std::string_view window) {
        // The finger presses as long as this object lives, so the trigger is held through the
        // whole wait and let go on return.
        const Finger trigger(PointOn("Joystick/joystickAttack"));
        Await(window, 90);
    }

    void LeaveResult() {
        Tap("ArenaResultWindow/btnOK");
        AwaitFight("ArenaWindow/ListContent/avatar");
    }

    // Reads like 10/10, or 9/10 followed by the time to the next challenge. It is empty while the
    // server has not told the count.
    std::string ChallengesLeft() { return Text("MainInfoWindow/wideValue2/labValue"); }

    /// As if these players had come along on the last map.
    void BringFriends(std::initializer_list<int> ids) {
        for (const int id : ids) {
            SCMD15606 profile;
            // The profile is asked for on behalf of another account and parsed as a real reply
            // would be, so the friends have complete records.
            profile.PaseData(AskAs("Bo", NetWorkCMD::GET_USER_INFO, {{"uid", std::to_string(id)}}));
            FriendManager::Instance().FightFriends.push_back(profile.userInfo);
        }
    }
};

TEST_F(Arena, TheLadderListsOpponentsRanksAndAwards) {
    OpenLadder();
    Wait(0.5f);
    Snap("opponents");
    EXPECT_EQ(ChallengesLeft(), "10/10");
    EXPECT_EQ(Text("ArenaWindow/labScore"), "Score 1000");
    EXPECT_EQ(Text("ArenaWindow/labRank"), "Rank 5");
    EXPECT_EQ(Text("ListContent/1001/labJingJi"), "1420");

    Tap("ArenaWindow/btn2");
    Wait(0.1f);
    Snap("ranking");
    // The ranking shows 7 rows and offers no fights. Third place has a ranknum node, while fourth
    // place is written out as text.
    EXPECT_EQ(RowCount("ListContent"), 7);
    EXPECT_TRUE(IsShown("ListContent/1003/ranknum"));
    EXPECT_EQ(Text("ListContent/1004/labRanknum"), "4");
    EXPECT_FALSE(IsShown("ListContent/btnViewInfo"));

    Tap("ArenaWindow/btnAward");
    Wait(0.5f);
    Snap("awards");
    EXPECT_EQ(Text("ChallengeAwardWindow/labAwardNum"), "5000");
    EXPECT_EQ(Text("ChallengeAwardWindow/labRecod"), "Marrow");
    EXPECT_EQ(Await("spAwardIcon").Get<ui::Sprite>()->spriteName(), "gold");
    Tap("ChallengeAwardWindow/btnClose");

    Tap("ListContent/1002");
    Await("UserInfoWindow/playerBox");
    Wait(0.5f);
    Snap("profile");
    EXPECT_EQ(Requests(NetWorkCMD::GET_USER_INFO).at(0).Int("uid"), 1002);
    Tap("UserInfoWindow/closeBtn");
    Wait(0.5f);
    Snap("again");
    // The profile window covered the ladder, and closing it must bring the title bar back with the
    // count still in it.
    EXPECT_EQ(ChallengesLeft(), "10/10");

    Tap("ArenaWindow/btn3");
    Await("ArenaWindow/labEmpty");
}

TEST_F(Arena, TheCountdownsRunOutAndAskOnlyWhatTheyMust) {
    // Leaves 3 challenges with 5 seconds to the next and 8 seconds to a refresh. The single
    // opponent keeps the list short enough for the refresh row to be in view.
    EditReplies(kLists, [](Json& reply) {
        reply.Set("challenge_num", 3);
        reply.Set("challenge_time", 5);
        reply.Set("fresh_time", 8);
        reply.Set("challengeList", Json::Array({reply["challengeList"][0]}));
    });
    OpenLadder();
    Wait(1.5f);
    Snap("waiting");
    // About 1.5 seconds of the 5 have gone, so the label may read 4 or 3, depending on the frame.
    EXPECT_THAT(ChallengesLeft(), testing::MatchesRegex(R"(3/10  \[33ff00\]00:0[34]\[-\])"));
    EXPECT_THAT(Text("labDisabel"), testing::StartsWith("New opponents in 00:0"));

    // Both run out while another tab is in front.
    Tap("ArenaWindow/btn2");
    // Ten seconds outlast both countdowns. The end of the challenge countdown must ask the server
    // once, not on every frame after it, and the answer fills the count up to 10.
    Wait(10);
    EXPECT_EQ(Requests(NetWorkCMD::ARENA_CHALLENGE_NUM).size(), 1);
    EXPECT_EQ(ChallengesLeft(), "10/10");
    Tap("ArenaWindow/btn1");
    Wait(1.2f);
    EXPECT_FALSE(IsShown("labDisabel"));
    Tap("ArenaFreshItem/btnViewInfo");
    // Opponent 1002 was cut from the first reply, so this row proves that a new list has come. The
    // refresh then waits a full minute again.
    Await("ListContent/1002");
    EXPECT_THAT(Text("labDisabel"), testing::ContainsRegex("01:00|00:59"));
}

TEST_F(Arena, TheStandInKeepsTheGamesTime) {
    // So that the refresh is in view.
    EditReplies(kLists, [](Json& reply) { reply.Set("challengeList", Json::Array({reply["challengeList"][0]})); });
    OpenLadder();
    Tap("ArenaFreshItem/btnViewInfo");
    Await("ListContent/1002");
    EXPECT_THAT(Text("labDisabel"), testing::ContainsRegex("01:00|00:59"));
    Tap("MainInfoWindow/btnBack");
    // The ladder is closed while the clock moves, so the window cannot have counted these 30
    // seconds itself. About 00:30 of the minute must be left when it opens again.
    MoveWallClock(30);
    Tap("HomeInfoWindow/btnArena");
    Await("ArenaWindow/ListContent/avatar");
    EXPECT_THAT(Text("labDisabel"), testing::ContainsRegex("00:30|00:29"));
}

TEST_F(Arena, OnlyAnUnavengedLossOffersRevenge) {
    EditReplies(kLists, [](Json& reply) {
        for (int win = 0; win < 3; ++win) {
            // Json values share their contents, so without the clone the edits below would also
            // change the row in the ranking.
            const Json fight = reply["rankList"][win].Clone();
            fight.Set("player_id", fight["id"]);
            fight.Set("fid", 70 + win);
            // The three rows take the codes 0, 1 and 2. Code 0 shows the win mark and no button, 1
            // is a loss that may be avenged, and 2 has its button disabled.
            fight.Set("win", win);
            reply["fightList"].Add(fight);
        }
    });
    OpenLadder();
    Tap("ArenaWindow/btn3");
    Wait(0.1f);
    Snap("record");
    EXPECT_TRUE(IsShown("ListContent/1001/win"));
    EXPECT_FALSE(IsShown("ListContent/1001/btnViewInfo"));
    EXPECT_FALSE(Await("ListContent/1003/btnViewInfo").Get<ui::Button>()->IsEnabled());
    Challenge(1002);
    EXPECT_EQ(Requests(kChallenge).at(0).Int("uid"), 1002);
    // The request names the fight to be avenged as well as the player: 70 + 1 is the row of 1002.
    EXPECT_EQ(Requests(kChallenge).at(0).Int("fid"), 71);
}

TEST_F(Arena, AWinAfterTheCountdownBringsHonourThatSurvivesARestart) {
    OpenLadder();
    Challenge(kCinder);
    const Vec3 start = Opponent().Host().Position();
    // The start is compared loosely with the arena's spot here, but exactly with itself after the
    // countdown, when the opponent must not have moved at all.
    EXPECT_LT(glm::distance(start, Vec3(34.5f, 0, 48.5f)), 0.2f);
    EXPECT_EQ(Text("otherPlayerInfoBar/labName"), "Cinder");
    EXPECT_THAT(Text("labArenaTime"), testing::ContainsRegex("03:00|02:59"));
    for (const char* call : {"3", "2", "1", "READY", "GO"}) {
        // The calls are about a second apart, so 1.2 seconds for each also catches one that is
        // skipped or comes late. The assertion ends the test there, since later calls would fail
        // too.
        ASSERT_TRUE(WaitUntil([&] { return Text("ArenaPanelWindow/labTimer") == call; }, 1.2f)) << call;
        EXPECT_FALSE(CanTap("Joystick/joystickAttack"));
        // Tries to shoot with the key while the button is out of reach. Full hp on both sides
        // after the loop shows that no shot counted.
        HoldKey("space", 0.6f);
        if (*call == 'R') Snap("ready");
    }
    EXPECT_EQ(Opponent().Host().Position(), start);
    EXPECT_EQ(Opponent().DataVo()->hp(), Opponent().DataVo()->maxHp());
    EXPECT_EQ(Me().hp(), Me().maxHp());

    AwaitGo();
    ShootUntil("ArenaResultWindow");
    Wait(0.5f);
    Snap("won");
    EXPECT_EQ(Requests(kResult).at(0).Text("result"), FightId() + "|1");
    EXPECT_TRUE(IsShown("labTitle1"));
    EXPECT_EQ(Text("labScore1"), "Score won: 20");
    EXPECT_EQ(Text("labName2"), "Cinder");
    // Honour starts at 100 and the win adds 10. The score goes from 1000 to 1020 in the same way.
    EXPECT_EQ(Me().honour, 110);

    LeaveResult();
    EXPECT_TRUE(IsShown("ListContent/1005/win"));
    Wait(1.2f);
    Snap("back");
    EXPECT_THAT(ChallengesLeft(), testing::StartsWith("9/10  "));
    Tap("ArenaWindow/btn3");
    EXPECT_EQ(Text("ListContent/1005/labName"), "Cinder");
    EXPECT_TRUE(IsShown("ListContent/1005/win"));
    Snap("record");
    // A restart reads the save again, so these numbers cannot come from what the client had in
    // memory.
    Quit();
    GoHome();
    EXPECT_EQ(Me().honour, 110);
    EXPECT_EQ(Me().arena_score, 1020);
}

TEST_F(Arena, ADoubleClickOnFightAgainstASlowServerStartsOneFightWhoseResultCounts) {
    OpenLadder();
    // Both clicks land before the first answer. A second request would start another fight with
    // another id, and the result sent for the first might then not count.
    DoubleClickOnASlowServer(fmt::format("ListContent/{}/btnViewInfo", kCinder), kChallenge);
    AwaitFight("ArenaPanelWindow");
    AwaitGo();
    ShootUntil("ArenaResultWindow");
    Wait(0.5f);
    Snap("won");
    EXPECT_EQ(Requests(kChallenge).size(), 1);
    EXPECT_EQ(Requests(kResult).at(0).Text("result"), FightId() + "|1");
    EXPECT_EQ(Text("labScore1"), "Score won: 20");
    EXPECT_EQ(Me().honour, 110);

    LeaveResult();
    Wait(1.2f);
    EXPECT_THAT(ChallengesLeft(), testing::StartsWith("9/10  "));
}

TEST_F(Arena, AWinWhileTheNewDaysRecordWaitsBringsItsHonourHomeThoughTheWayHomeCarriesNoPlayer) {
    MoveWallClock({2026, 3, 15, 23, 59, 30});
    OpenLadder();
    Challenge(kCinder);
    // Counting begins inside the fight, so the login at the start of the run is not included.
    support::Logins logins;
    MoveWallClock({2026, 3, 16, 0, 0, 5});
    ASSERT_TRUE(WaitUntil([&] { return logins.count == 1; }, 5)) << "the new day's login comes in the fight";
    AwaitGo();
    ShootUntil("ArenaResultWindow");
    EXPECT_EQ(Me().honour, 110);

    // From here the scene entry brings no player record. The honour shown at home must therefore
    // be what the fight's result left in the client, and must not fall back to the value from
    // before.
    Socket<LocalServer>::Plug(Make<EntryWithoutThePlayer>());
    LeaveResult();
    Wait(1);
    Snap("home");
    EXPECT_EQ(Text("MainInfoWindow/value3/labValue"), "110");
    EXPECT_EQ(std::pair(Me().honour, Me().arena_score), std::pair(110, 1020));
    Quit();
    GoHome();
    EXPECT_EQ(std::pair(Me().honour, Me().arena_score), std::pair(110, 1020));
}

TEST_F(Arena, HonourFromTheServerStopsAtTheTopAndAtZeroAndTheSaveKeepsIt) {
    OpenLadder();
    // The server names the largest and the smallest 32-bit number. Honour must stop at INT32_MAX
    // and at 0, for a sum that wraps round would turn a gain into a loss.
    for (const auto& [honour, opponent] : {std::pair{INT32_MAX, kCinder}, {INT32_MIN, kWren}}) {
        EditReplies(kResult, [honour](Json& reply) { reply.Set("honour", honour); });
        Challenge(opponent);
        AwaitGo();
        ShootUntil("ArenaResultWindow");
        // As the fight's own result counts it, and then as the save keeps it.
        EXPECT_EQ(Me().honour, honour > 0 ? INT32_MAX : 0);
        LeaveResult();
        Quit();
        GoHome();
        if (honour > 0) {
            EXPECT_GT(Me().honour, 2'000'000'000);
        } else {
            EXPECT_EQ(Me().honour, 0);
        }
        // Opens the ladder again for the next pass, since the restart left the player at home.
        Tap("HomeInfoWindow/btnArena");
        Await("ArenaWindow/ListContent/avatar");
    }
}

TEST_F(Arena, AnOpponentWithNoHpLeftStartsNoFightAndThePlayerIsTold) {
    OpenLadder();
    for (const int hp : {0, -40}) {
        EditReplies(kChallenge, [hp](Json& reply) {
            // This is the same object as in the reply and not a copy, so setting hp here changes
            // what the client receives.
            const Json opponent = reply["userinfo"];
            opponent.Set("hp", hp);
            // The bonus hp is cleared too, or it could lift the opponent's total above zero and
            // make the fight possible.
            if (opponent.Has("addtion_attribute")) opponent["addtion_attribute"].Set("hp", 0);
        });
        Tap("ListContent/1001/btnViewInfo");
        Wait(1);
        ASSERT_TRUE(IsShown("ArenaWindow")) << hp;
        EXPECT_EQ(FontTipsManager::Instance().tipsCls->Host().GetInTree<ui::Label>()->text(),
                  TextOf("ARENA_OPPONENT_UNFIT"));
    }
    Snap("refused");
    // A single point of hp is enough for a fight, and the refusals before it must not have left
    // the ladder stuck.
    EditOpponent(Json::Object({{"hp", 1}}));
    Challenge(kCinder);
    AwaitGo();
    ShootUntil("ArenaResultWindow/labTitle1");
}

TEST_F(Arena, NamesOfTenMegabytesAreDrawnAtABoundedLength) {
    // No font has the last character, so a label that lays the whole name out says so.
    const std::string huge = std::string(10'000'000, 'W') + "\U000F0000";
    bool isAWholeNameLaidOut = false;
    // The log names a character that no font has, and this flag picks that up. It is declared
    // before the listener, so it outlives it.
    const engine::LogListener listener([&](engine::LogLevel, std::string_view, std::string_view line) {
        isAWholeNameLaidOut |= line.find("U+F0000") != std::string_view::npos;
    });
    EditReplies(kLists, [huge](Json& reply) { reply["rankList"][3].Set("nickname", huge); });
    EditOpponent(Json::Object({{"nickname", huge}}));
    OpenLadder();
    Tap("ArenaWindow/btn2");
    Wait(0.1f);
    Snap("ranking");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print ten megabytes if it failed. The
    // label keeps the whole name; only what is drawn has a bound.
    EXPECT_TRUE(Text("ListContent/1004/labName") == huge);
    ExpectTextsToFit("ListContent");
    EditReplies(NetWorkCMD::GET_USER_INFO, [huge](Json& reply) { reply["userinfo"].Set("nickname", huge); });
    Tap("ListContent/1004");
    Await("UserInfoWindow/playerBox");
    Wait(0.5f);
    Snap("profile");
    ExpectTextsToFit("UserInfoWindow/msgBox/labName");
    Tap("UserInfoWindow/closeBtn");
    Tap("ArenaWindow/btn1");
    Challenge(kCinder);
    AwaitGo();
    Snap("fight");
    ExpectTextsToFit("otherPlayerInfoBar");
    EXPECT_FALSE(isAWholeNameLaidOut);
}

TEST_F(Arena, AnOpponentOutOfRangeClosesInAndKillsAPlayerWhoDoesNothing) {
    OpenLadder();
    const Json skills = Json::Array();
    // Called for its effect on the list of skill ids read in the loop below. The assertion after
    // the loop makes sure that the opponent really gets skills.
    SkillManager::Instance().GetEquipSkill();
    for (const int id : SkillManager::Instance().ZDSkillIds) {
        skills.Add(Json::Object({{"skill_id", id}, {"level", 1}, {"status", 1}}));
    }
    ASSERT_GT(skills.Count(), 0);
    EditOpponent(Json::Object({{"att_distan", 4}, {"skills", skills}}));
    Challenge(kMarrow);
    Await("ArenaResultWindow", 90);
    Wait(0.5f);
    Snap("lost");
    // The opponent's range is 4, so it must have walked up to the player. Half a unit is left for
    // movement in the last frames.
    EXPECT_LE(glm::distance(Opponent().Host().Position(), CurrentScene()->Player->Host().Position()), 4.5f);
    EXPECT_EQ(Requests(kResult).at(0).Text("result"), FightId() + "|2");
    EXPECT_TRUE(IsShown("labTitle2"));
    // The usual offer to revive could come with a delay, so its absence is checked only after four
    // seconds.
    Wait(4);
    EXPECT_FALSE(IsShown("ReLifePanel"));
    LeaveResult();
    EXPECT_EQ(Me().hp(), Me().maxHp());
}

TEST_F(Arena, ATimeOutIsNoWinWhateverCameBeforeOrComesAfter) {
    // With an attack of 1 the opponent cannot win before the time is up.
    EditOpponent(Json::Object({{"attack", 1}}));
    OpenLadder();
    // Stands for a win left over from an earlier fight. If the new fight did not clear it, the
    // time-out would be sent as a win.
    ArenaManager::Instance().arena_result = ArenaResult::WON;
    Challenge(kCinder);
    AwaitGo();
    // Skips the three minutes that a fight may last, so the label has to read 00:00.
    MoveWallClock(180);
    ASSERT_TRUE(WaitUntil([&] { return !Requests(kResult).empty(); }));
    EXPECT_EQ(Text("labArenaTime"), "00:00");
    // The opponent dies after the result has gone out. This must neither send a second result nor
    // turn the loss on the screen into a win.
    support::Strike(Opponent(), 100000);
    Await("ArenaResultWindow/labTitle2");
    ASSERT_EQ(Requests(kResult).size(), 1);
    EXPECT_EQ(Requests(kResult).at(0).Text("result"), FightId() + "|0");
    LeaveResult();
}

TEST_F(Arena, FriendsFromTheLastMapNeitherDecideTheFightNorFightOnBothSides) {
    OpenLadder();
    // Cinder is friend and opponent at once and must stand on the enemy's side only. Wren comes
    // along as a friend, and her death below must not end the fight.
    BringFriends({kWren, kCinder});
    Challenge(kCinder);
    EXPECT_TRUE(Opponent().Host().HasTag(Tags::MONSTER));
    support::Strike(*CurrentScene()->PlayerDic.Get(kWren), 100000);
    AwaitGo();
    EXPECT_TRUE(Requests(kResult).empty());
    // The player losing hp shows that the opponent is alive and fighting.
    EXPECT_TRUE(WaitUntil([] { return Me().hp() < Me().maxHp(); }));
}

TEST_F(Arena, AServerThatGoesAwayInMidFightLeavesAWayHome) {
    OpenLadder();
    Challenge(kCinder);
    AwaitGo();
    StopServer();
    // Winning makes the client send the result, which fails as the server is gone. OK tries once
    // more and fails again, and Cancel then leads back to the ladder.
    ShootUntil("NetErrorWindow");
    Tap("NetErrorWindow/btnOK");
    Wait(1);
    Tap("NetErrorWindow/btnCancel");
    AwaitFight("ArenaWindow");
    // The ladder's own request fails as well, so a second message has to be dismissed before the
    // way back is free. Without a server the win brings nothing, and honour stays at 100.
    Tap("NetErrorWindow/btnCancel");
    Tap("MainInfoWindow/btnBack");
    AwaitGone("ArenaWindow");
    EXPECT_EQ(Me().honour, 100);
}

TEST_F(Arena, ALadderThatCouldNotBeLoadedShowsNeitherACountNorAnEmptyList) {
    support::StageSave({.level = 12, .honour = 100});
    GoHome();
    StopServer();
    Tap("HomeInfoWindow/btnArena");
    Await("NetErrorWindow");
    Tap("NetErrorWindow/btnCancel");
    AwaitGone("NetErrorWindow");
    Await("ArenaWindow");
    Wait(1);
    Snap("ladder-not-loaded");
    EXPECT_EQ(ChallengesLeft(), "");
    // An empty list is a statement about the player, and without a reply the window cannot make
    // it.
    EXPECT_FALSE(IsShown("ArenaWindow/labEmpty"));
    // Ends with btn1, so that the first tab is also checked when the player comes back to it.
    for (const std::string tab : {"btn2", "btn3", "btn1"}) {
        Tap("ArenaWindow/" + tab);
        EXPECT_FALSE(IsShown("ArenaWindow/labEmpty")) << tab;
    }
}

TEST_F(Arena, TheCountOfChallengesIsShownOnceToldAndKeptWhenALaterReplyLeavesItOut) {
    // The standing that comes with the ladder redraws the title bar after the window has drawn the slot.
    const ReplyEdit withoutCount = [](Json& reply) { reply.Remove("challenge_num"); };
    EditReplies(kLists, withoutCount);
    OpenLadder();
    Wait(0.5f);
    Snap("count-not-told");
    EXPECT_EQ(ChallengesLeft(), "");

    EditReplies(kLists, [](Json& reply) { reply.Set("challenge_num", 7); });
    Reopen();
    EXPECT_EQ(ChallengesLeft(), "7/10");
    EditReplies(kLists, withoutCount);
    Reopen();
    // The reply leaves the count out again, yet this time 7 is known from the reply before and
    // must stay.
    EXPECT_EQ(ChallengesLeft(), "7/10");
}

TEST_F(Arena, ARefusalOrAReplyWithoutAnOpponentStartsNoFight) {
    OpenLadder();
    // The three replies are a refusal, one without an opponent, and one that names the player as
    // his own opponent.
    const ReplyEdit edits[] = {[](Json& reply) {
                                   reply = Json::Object({{"error", "Not now."}});
                               },
                               [](Json& reply) { reply.Remove("userinfo"); },
                               [id = Me().id](Json& reply) { reply["userinfo"].Set("id", id); }};
    for (const ReplyEdit& edit : edits) {
        EditReplies(kChallenge, edit);
        Tap("ListContent/1001/btnViewInfo");
        Wait(1);
        ASSERT_TRUE(IsShown("ArenaWindow"));
    }
    // One request for each tap: a challenge that came to nothing must not leave the button locked.
    EXPECT_EQ(Requests(kChallenge).size(), std::size(edits));
}

TEST_F(Arena, OddPlayersStayInTheirRowsAndCanBeFought) {
    EditReplies(kLists, [](Json& reply) { Garble(reply["challengeList"]); });
    // The values lie outside what the game expects: a 300-letter name, an outfit and a part that
    // do not exist, no bullets and a negative speed. The hp of 50 keeps the fight short.
    EditOpponent(Json::Object({{"nickname", std::string(300, 'M')},
                               {"sex", 9},
                               {"cloth", 123456},
                               {"hp", 50},
                               {"weapon_speed", 0},
                               {"speed", -4},
                               {"bullet_num", 0},
                               {"weapon", Json::Object({{"gunbody", 7}, {"parts", "1|99999"}})}}));
    OpenLadder();
    Wait(0.5f);
    Snap("rows");
    ExpectTextsToFit("ListContent");
    Challenge(kMarrow);
    AwaitGo();
    Wait(1);
    Snap("fight");
    ExpectTextsToFit("otherPlayerInfoBar");
    ShootUntil("ArenaResultWindow");
    ExpectTextsToFit("card2");
    LeaveResult();

    // Goods that exist, but are no gun and no outfit.
    EditOpponent(Json::Object({{"cloth", 40000}, {"weapon", Json::Object({{"gunbody", 50098}, {"parts", ""}})}}));
    Challenge(1002);
    AwaitGo();
    ShootUntil("ArenaResultWindow/labTitle1");
}

}  // namespace
}  // namespace nightreap
