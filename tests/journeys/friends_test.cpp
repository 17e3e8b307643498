/*
 * Plays the social side of the game against a server that answers as a real one would, except
 * where EditReplies alters a reply before the game reads it. The fixture's helpers build on each
 * other: OpenFriends stages the save and opens the window, AcceptTwo makes two friends, and
 * PickTwoForAFight and EnterFightWithTwo carry them into a fight. The tests then compare three
 * things: the rows on screen, the requests sent, and what a second player sees of the same server.
 * Several of them make the answer late, empty, odd or absent, to check that windows and fights
 * carry on.
 */
#include "drive/fight.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/home/social/friend_window.hpp"
#include "journeys/social_journey.hpp"
#include "net/commands/social_commands.hpp"

namespace nightreap {
namespace {

// The row buttons share their names between lists, and their effect depends on the list.
// btnViewInfo asks for friendship in recommList, accepts in applyList and asks to remove in
// friendList; btnGive refuses in applyList and gives love in friendList.
class Friends : public SocialJourney {
protected:
    void OpenFriends() {
        support::StageSave({.level = 6});
        GoHome();
        Visit("beizi01");
        Settle();
    }

    void Search(const std::string& keyword) {
        Tap("FriendWindow/btn2");
        Tap("FriendWindow/txtKeyWord");
        Type(keyword);
        Order("btnSearch");
    }

    /// Marrow and Juniper become friends.
    void AcceptTwo() {
        // Asking from the suggestions is enough to become friends here. The second tap counts on
        // the first row keeping its place: if it left the list, Juniper would no longer be at
        // index 1.
        Order("FriendWindow/btn4");
        Order("recommList/FriendItem[0]/btnViewInfo");
        Order("recommList/FriendItem[1]/btnViewInfo");
        Tap("FriendWindow/btn1");
    }

    /// Up to the last tap before the fight, with both friends picked.
    void PickTwoForAFight() {
        // The friendships have to exist before the map is opened, since SelectFriendWindow offers
        // friends. Stopping short of the start button lets a test choose how it is pressed.
        OpenFriends();
        AcceptTwo();
        Back();
        Visit("ditu01");
        Tap("city1");
        Order("MapInfo/btnStart");
        // The rows of this window are found by player id, so their order does not matter.
        for (const int id : {kMarrow, kJuniper}) Tap(fmt::format("SelectFriendWindow/{}", id));
    }

    void EnterFightWithTwo() {
        PickTwoForAFight();
        Snap("picked");
        Tap("Other/btnStart");
        Await("Joystick");
        // The joystick alone does not prove that the squad has arrived, so this waits for the
        // second of the two friends before a test reads PlayerDic.
        ASSERT_TRUE(WaitUntil([] { return CurrentScene()->PlayerDic.Contains(kJuniper); }));
    }

    // Goes through the suggestions, so it works whether or not Juniper is a friend.
    void OpenJunipersProfile() {
        Tap("FriendWindow/btn4");
        Order("recommList/FriendItem[1]");
    }

    // Names come in row order, so comparing them with ElementsAre also catches a wrong order, a
    // doubled row or one left behind.
    std::vector<std::string> Names(std::string_view panel) { return Column(panel, "labName"); }
};

TEST_F(Friends, AreFoundAcceptedGivenLoveAndRemoved) {
    using testing::ElementsAre;
    OpenFriends();
    Snap("none");
    // Marrow's application is waiting from the start. The dot goes once the list has been opened,
    // before the application is answered.
    EXPECT_TRUE(IsShown("btn3/notice"));
    Search("  ");
    // A keyword of blanks counts as empty and must not reach the server.
    EXPECT_EQ(Sent(NetWorkCMD::SEARCH_USER_FRIDND), 0);
    Search("juni ");
    Snap("search");
    EXPECT_EQ(LastSent(NetWorkCMD::SEARCH_USER_FRIDND, "keyword"), "juni");
    Order("searchList/FriendItem/btnAdd");
    // The same search again has to replace the rows; if it added to them, Juniper would be listed
    // twice.
    Order("btnSearch");
    EXPECT_THAT(Names("searchList"), ElementsAre("Juniper"));

    Order("FriendWindow/btn3");
    Snap("requests");
    EXPECT_FALSE(IsShown("btn3/notice"));
    Order("applyList/FriendItem/btnViewInfo");
    EXPECT_THAT(Names("applyList"), ElementsAre());
    Order("FriendWindow/btn4");
    Snap("suggested");

    Order("FriendWindow/btn1");
    Snap("friends");
    EXPECT_THAT(Names("friendList"), ElementsAre("Marrow", "Juniper"));
    // The title bar counts friends against the most allowed, here 2 of 50.
    EXPECT_THAT(Tree("MainInfoWindow"), testing::HasSubstr("2/50"));
    Order("friendList/FriendItem[1]/btnGive");
    EXPECT_EQ(LastSent(NetWorkCMD::GIVE_FRIDND_LOVE, "uid"), std::to_string(kJuniper));

    // The first round cancels and must send nothing. The second confirms, and Juniper moves up to
    // the first row.
    Tap("friendList/FriendItem[0]/btnViewInfo");
    Order("AlertWin/CancleBtn");
    EXPECT_EQ(Sent(NetWorkCMD::DELETE_FRIDND), 0);
    Tap("friendList/FriendItem[0]/btnViewInfo");
    Wait(1);
    Snap("confirm");
    Order("AlertWin/OkBtn");
    EXPECT_THAT(Names("friendList"), ElementsAre("Juniper"));
}

TEST_F(Friends, TheOneWhoseRemovalWasAskedForGoesWhateverIsSelectedSince) {
    // The emptied answer does not say who was removed, so the window has to remember whom it asked
    // about.
    EditReplies(NetWorkCMD::DELETE_FRIDND, [](Json& reply) { reply = Json::Object(); });
    OpenFriends();
    AcceptTwo();
    FriendWindow& window = ui::At<FriendWindow>(Await("FriendWindow"));
    const Ref<Node> otherRow = Find("friendList/FriendItem[1]");
    Tap("friendList/FriendItem[0]/btnViewInfo");
    // Confirms Marrow's removal, then gives love to Juniper's row at once, so that the selection
    // has moved on before the answer is dealt with. The handlers are called directly because the
    // question still lies over the rows.
    window.OnRequestDeleteFriend();
    window.OnGiveFriendLove(otherRow);
    Order("AlertWin/CancleBtn");
    EXPECT_THAT(Names("friendList"), testing::ElementsAre("Juniper"));

    // Repeats the removal of a player who is already gone. An empty answer must not take out
    // whoever is now first or selected.
    BaseWindow::SendDataToServer(NetWorkCMD::DELETE_FRIDND, Make<CCMD15604>(kMarrow));
    Settle();
    EXPECT_THAT(Names("friendList"), testing::ElementsAre("Juniper"));
}

TEST_F(Friends, ApplicationsComeWithThePollAndAreReportedOnce) {
    // This server never says that it has marked them as seen.
    EditReplies(NetWorkCMD::HANLD_FRIDND_APPLY, [](Json& reply) { reply = Json::Object(); });
    OpenFriends();
    Order("FriendWindow/btn3");
    Wait(2);
    // The application still counts as new after the empty answer, yet two more seconds must not
    // bring a second report.
    EXPECT_EQ(Sent(NetWorkCMD::HANLD_FRIDND_APPLY), 1);
    EditReplies(NetWorkCMD::HANLD_FRIDND_APPLY, {});

    // Ada acts as a second client. She learns the tester's id by searching for the name, as any
    // player would.
    const Json me = AskAs("Ada", NetWorkCMD::SEARCH_USER_FRIDND, {{"keyword", "Tester"}})["user"][0]["id"];
    AskAs("Ada", NetWorkCMD::APPLY_ADD_FRIDND, {{"uid", me.ToText()}});
    // Long enough for one poll to bring Ada's application, which is new and so earns a second
    // report.
    Wait(11);
    EXPECT_THAT(Names("applyList"), testing::ElementsAre("Marrow", "Ada"));
    EXPECT_EQ(Sent(NetWorkCMD::HANLD_FRIDND_APPLY), 2);

    // A poll rebuilds the rows while the question is up.
    Tap("applyList/FriendItem[1]/btnGive");
    Wait(11);
    // The question was asked about Ada's row, which has been rebuilt since. The refusal, type 2,
    // still has to reach her and leave Marrow alone.
    Order("AlertWin/OkBtn");
    EXPECT_EQ(LastSent(NetWorkCMD::HANLD_FRIDND_APPLY, "type"), "2");
    EXPECT_THAT(Names("applyList"), testing::ElementsAre("Marrow"));
}

TEST_F(Friends, AskingOneWhoHasAskedMakesFriendsAndClearsTheRequest) {
    using testing::ElementsAre;
    OpenFriends();
    const std::string me =
        AskAs("Ada", NetWorkCMD::SEARCH_USER_FRIDND, {{"keyword", "Tester"}})["user"][0]["id"].ToText();
    AskAs("Ada", NetWorkCMD::APPLY_ADD_FRIDND, {{"uid", me}});
    Wait(11);
    // The letter matches both Ada and Marrow, in an order the test does not rely on, so each row
    // number is looked up by name. Both have already applied to the tester, and asking them back
    // therefore settles the matter at once.
    Search("a");
    const std::vector<std::string> found = Names("searchList");
    for (const char* name : {"Ada", "Marrow"}) {
        const auto row = std::find(found.begin(), found.end(), name) - found.begin();
        Order(fmt::format("searchList/FriendItem[{}]/btnAdd", row));
    }
    EXPECT_FALSE(IsShown("btn3/notice"));
    Order("FriendWindow/btn3");
    Snap("requests");
    EXPECT_THAT(Names("applyList"), ElementsAre());
    Order("FriendWindow/btn1");
    Snap("friends");
    EXPECT_THAT(Names("friendList"), ElementsAre("Marrow", "Ada"));
    EXPECT_THAT(Tree("MainInfoWindow"), testing::HasSubstr("2/50"));

    // The friendship must hold on Ada's side too, with no request from the tester left over. Ids
    // are compared as text because that is how they were read above.
    const Json ada = AskAs("Ada", NetWorkCMD::GET_FRIDND_LIST);
    EXPECT_EQ(ada["friend"][0]["friend_id"].ToText(), me);
    const Json requests = ada["friend_apply"];
    for (int i = 0; i < requests.Count(); ++i) EXPECT_NE(requests[i]["player_id"].ToText(), me);
}

TEST_F(Friends, AProfileShowsTheRecordAndApplies) {
    EditReplies(NetWorkCMD::GET_USER_INFO, [](Json& reply) {
        const Json player = reply["userinfo"];
        // A copied Json still refers to the same value, which is why Set on player edits the
        // reply. Without Clone the bonuses would be written over the player's own figures.
        const Json bonuses = player.Clone();
        for (const auto& [key, value] : player.Members())
            bonuses.Set(key, key == "hp" || key == "penetration" ? 200 : 0);
        player.Set("addtion_attribute", bonuses);
        player.Set("penetration", 500);
        player.Set("vip", 3);
        player.Set("exp", 700);
    });
    OpenFriends();
    OpenJunipersProfile();
    Snap("profile");
    EXPECT_EQ(Text("UserInfoWindow/labID"), "ID：1002");
    EXPECT_EQ(Text("UserInfoWindow/txtProg"), "700/1800");
    EXPECT_TRUE(IsShown("UserInfoWindow/spVip") && IsShown("UserInfoWindow/gun1/icon"));
    // Penetration is kept in hundredths of a percent: 500 prints as 5%, and the bonus of 200 as
    // +2%. Health prints its bonus of 200 as it is, and a bonus of 0, as for accuracy, prints
    // nothing.
    for (const char* line :
         {"Health : 1080 [66ff00](+200 )[-]\n", "Accuracy : 390\n", "Penetration : 5% [66ff00](+2%)[-]\n"}) {
        EXPECT_THAT(Text("UserInfoWindow/txtMgs"), testing::HasSubstr(line));
    }
    // The profile has to keep taps from the bar beneath it; otherwise the back button would close
    // the friends' window under an open profile.
    EXPECT_FALSE(CanTap("MainInfoWindow/btnBack"));
    Order("UserInfoWindow/btnAddFriend");
    EXPECT_EQ(LastSent(NetWorkCMD::APPLY_ADD_FRIDND, "uid"), std::to_string(kJuniper));
    Tap("UserInfoWindow/closeBtn");

    // With no userinfo at all the profile still opens, shows a message in place of the figures,
    // and can be closed.
    EditReplies(NetWorkCMD::GET_USER_INFO, [](Json& reply) { reply = Json::Object(); });
    OpenJunipersProfile();
    Snap("no-record");
    EXPECT_EQ(Text("UserInfoWindow/txtMgs"), TextOf("LABLE_130"));
    Tap("UserInfoWindow/closeBtn");
}

TEST_F(Friends, OddPlayersStayInTheirRowsAndHaveAProfile) {
    EditReplies(NetWorkCMD::GET_FRIDND_LIST, [](Json& reply) {
        // Gives one odd name to each suggested row in turn, so the server has to suggest at least
        // as many players as OddTexts holds.
        int index = 0;
        for (const std::string& name : OddTexts()) {
            const Json row = reply["friend_recommond"][index++];
            row.Set("nickname", name);
            for (const char* key : {"level", "arena_score", "sex", "vip"}) row.Set(key, INT_MAX);
        }
    });
    OpenFriends();
    Order("FriendWindow/btn4");
    Snap("rows");
    ExpectTextsWithinRows("recommList");

    // Nearly every entry spoils a single part of the record, so that a failure points to its
    // cause. The last one combines a strange name with a zero limit and the lowest integers, which
    // would upset a division or a negation.
    const std::vector<ReplyEdit> oddities = {
        [](Json& player) { player.Set("sex", 9); },
        [](Json& player) { player["weapon"].Set("gunbody", 7654321); },
        [](Json& player) { player["weapon"].Set("gunbody", 20001); },
        [](Json& player) { player["weapon"].Set("gunbody", 0); },
        [](Json& player) { player.Set("cloth", 7654321); },
        [](Json& player) { player.Set("cloth", 40000); },
        [](Json& player) { player["goods"][0].Set("goods_id", 7654321); },
        [](Json& player) {
            for (const char* key : {"star", "quality", "stren_num"}) player["goods"][0].Set(key, INT_MAX);
        },
        [](Json& player) {
            player.Set("nickname", OddTexts()[0]);
            player.Set("exp_lim", 0);
            for (const char* key : {"level", "vip", "exp", "attack", "tjbq_anti", "wxcfq_anti"})
                player.Set(key, INT_MIN);
        },
    };
    for (const ReplyEdit& spoil : oddities) {
        // The edit keeps its own copy of spoil, since it goes on being used after this statement.
        EditReplies(NetWorkCMD::GET_USER_INFO, [spoil](Json& reply) {
            Json player = reply["userinfo"];
            spoil(player);
        });
        OpenJunipersProfile();
        Snap("profile");
        // No entry touches the id, so it shows that the profile was filled in. The loop takes
        // spoil by reference, so its address less the start of the vector is the index of the
        // failing entry.
        EXPECT_EQ(Text("UserInfoWindow/labID"), "ID：1002") << &spoil - oddities.data();
        EXPECT_LT(ui::At<ui::Label>(Await("txtMgs")).PrintedSize().y, ui::At<ui::Sprite>(Await("well")).height() - 12);
        Tap("UserInfoWindow/closeBtn");
    }
}

TEST_F(Friends, FollowIntoAFightAndShoot) {
    EnterFightWithTwo();
    const Ref<Character> player = CurrentScene()->Player;
    const Vec3 start = player->Host().Position();
    const std::array squad{CurrentScene()->PlayerDic.Get(kMarrow), CurrentScene()->PlayerDic.Get(kJuniper)};
    for (const Ref<Character>& robot : squad) {
        // A skill id other than 0 means that this friend has attacked. Each gets up to 60 to do so
        // before the squad is led away.
        EXPECT_TRUE(drive::Fight(*this, 60, [&] { return robot->_skillAct->SkillID != 0; }));
    }
    Snap("fight");
    drive::Fight(*this, 120, [&] { return glm::distance(player->Host().Position(), start) > 20; });
    Wait(2);
    for (const Ref<Character>& robot : squad) {
        // The player is led more than 20 from the start. A friend who stayed behind would fail
        // both checks; one who follows ends up within 5 of the player.
        EXPECT_GT(glm::distance(robot->Host().Position(), start), 12);
        EXPECT_LT(glm::distance(robot->Host().Position(), player->Host().Position()), 5);
    }
}

TEST_F(Friends, ADoubleClickOnStartAgainstASlowServerAsksForTheFriendsOnceAndEntersOnce) {
    PickTwoForAFight();
    // Read before the double click, so that the difference at the end is the price of one entry.
    // Entering twice would take the energy twice.
    const int energy = RoleManager::Instance().roleBaseInfo()->energy;
    DoubleClickOnASlowServer("Other/btnStart", NetWorkCMD::GET_FIGHT_FRIEND_DETAIL);
    Await("Joystick");
    Wait(1);
    EXPECT_EQ(Requests(NetWorkCMD::GET_FIGHT_FRIEND_DETAIL).size(), 1);
    const SceneManager& scenes = SceneManager::Instance();
    const MapVO& map = *MapManager::Instance().GeMapVOById(scenes.CurCityId, scenes.CurMapId);
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->energy, energy - MapInMode::Of(map, 1).energy);
}

TEST_F(Friends, OddRecordsDoNotStopAFight) {
    EditReplies(NetWorkCMD::GET_FIGHT_FRIEND_DETAIL, [](Json& reply) {
        // The first friend has an odd gun, no goods and a strange name, while the second has zeros
        // where health, speed, fire rate and range are expected. Such zeros could stall a fight
        // that divides by them or waits for them to run down.
        const Json first = reply["fflist"][0]["userinfo"], second = reply["fflist"][1]["userinfo"];
        first["weapon"].Set("gunbody", 7654321);
        first.Set("goods", Json::Array());
        first.Set("nickname", OddTexts()[0]);
        for (const char* key : {"sex", "hp", "speed", "weapon_speed", "bullet_num", "att_distan"}) second.Set(key, 0);
    });
    EnterFightWithTwo();
    drive::Fight(*this, 10);
    Snap("fight");
    EXPECT_TRUE(drive::Fight(*this, 300));
}

TEST_F(Friends, WithNoServerTheWindowsCanBeLeft) {
    OpenFriends();
    Tap("FriendWindow/btn4");
    // The list is already loaded, so the next request to fail is the one for the profile.
    StopServer();
    Tap("recommList/FriendItem");
    Await("NetErrorWindow");
    Wait(1);
    Snap("error");
    Tap("NetErrorWindow/btnCancel");
    Tap("UserInfoWindow/closeBtn");
    Back();

    Visit("beizi01");
    Await("NetErrorWindow");
    Tap("NetErrorWindow/btnCancel");
    Back();

    Visit("ditu01");
    Tap("city1");
    Order("MapInfo/btnStart");
    // Picking friends is optional for a fight, so here the missing server leads to an empty list
    // instead of an error, and the fight starts alone.
    EXPECT_FALSE(IsShown("NetErrorWindow"));
    EXPECT_THAT(Names("SelectFriendWindow"), testing::IsEmpty());
    Tap("Other/btnStart");
    Await("Joystick");
}

TEST_F(Friends, AFailureIsOneBoxAndNoPollWaitsBehindIt) {
    // A server that calls every application new, and whose answer to "seen" cannot be read.
    EditReplies(NetWorkCMD::GET_NOTICE_MESSAGE, [](Json& reply) {
        reply.Set("friend_apply", Json::Array({Json::Object({{"player_id", kMarrow},
                                                             {"nickname", "Marrow"},
                                                             {"level", 9},
                                                             {"arena_score", 0},
                                                             {"state", 0},
                                                             {"vip", 0}})}));
    });
    EditReplies(NetWorkCMD::HANLD_FRIDND_APPLY, [](Json& reply) {
        reply.Set("user", Json::Array({Json::Object({{"id", "x"}})}));
    });
    ExpectError("cmd:");
    OpenFriends();
    Tap("FriendWindow/btn3");
    Await("NetErrorWindow");
    EXPECT_EQ(Text("NetErrorWindow/labMessage"), TextOf("NET_BAD_REPLY"));
    Wait(60);
    Snap("unreadable");
    // The box has been up for a minute by now. If polls had queued behind it, they would all go
    // out within the next two seconds, whereas at their normal pace at most one falls due.
    const int polls = Sent(NetWorkCMD::GET_NOTICE_MESSAGE);
    EXPECT_EQ(BoxesWithin(2), 1);
    EXPECT_LE(Sent(NetWorkCMD::GET_NOTICE_MESSAGE) - polls, 1) << "the polls of the last minute went in a burst";

    // The window tells "seen" again after each poll, and is not answered, but the player has heard of it.
    EXPECT_EQ(BoxesWithin(60), 0);
    // Shows that the reports did go on and went on failing, so the quiet minute is not due to a
    // lack of requests.
    EXPECT_GT(Sent(NetWorkCMD::HANLD_FRIDND_APPLY), 2);
    Order("FriendWindow/btn1");
    EXPECT_FALSE(IsShown("NetErrorWindow"));
}

}  // namespace
}  // namespace nightreap
