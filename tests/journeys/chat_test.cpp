/*
 * Tests the chat from both ends: lines typed in the window are checked by the requests that go
 * out, and lines of other players are put to the server directly and checked once the game shows
 * them. New lines reach the game by polling, so many steps wait for a poll before they look. Some
 * tests alter the server's replies on their way to see how the game takes odd ones. The last test
 * leaves the server aside and drives the flying comments directly.
 */
#include <filesystem>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/settings.hpp"
#include "game/data/local_data_manager.hpp"
#include "hud/home/social/chat_dan_mu.hpp"
#include "journeys/social_journey.hpp"

namespace nightreap {
namespace {

class Chat : public SocialJourney {
protected:
    // Stages a save and starts the game, so whatever should already stand in the chat has to be
    // said before this call.
    void OpenChat() {
        support::StageSave();
        GoHome();
        Order("HomeInfoWindow/btnChat");
    }

    void Send(const std::string& text) {
        Tap("ChatWindow/txtMessage");
        Type(text);
        Order("btnSend");
    }

    // Goes past the window, so the game learns of the line only from the server.
    void SayAs(const std::string& name, const std::string& text) {
        AskAs(name, NetWorkCMD::CHAT_SEND_MESSAGE, {{"message", text}});
    }

    void AnnounceDraw() {
        AskAs("Ada", NetWorkCMD::NOTICE_BET_GOODS,
              {{"message", "Ada pulled a fine gun from a supply drop!"},
               {"sgi", R"({"id":123,"goods_id":40100,"type":1,"num":1,"star":3,"quality":3,"attack":777})"}});
    }

    std::vector<std::string> Lines() { return Column("ChatWindow", "Labmessage"); }
};

TEST_F(Chat, ALineIsSentTrimmedAndShownOnceHereAndInTheTicker) {
    OpenChat();
    Send("   ");
    // Spaces alone are not sent, and they stay in the field.
    EXPECT_EQ(Sent(NetWorkCMD::CHAT_SEND_MESSAGE), 0);
    EXPECT_EQ(Text("Input/Input/Label"), "   ");

    Send("Docks at dusk? ");
    // Long enough for a poll to bring the player's own line back, which must not add it a second
    // time.
    Wait(3);
    const std::string line = "[4fe6f7]Tester[-]:Docks at dusk?";
    EXPECT_THAT(Lines(), testing::ElementsAre(line));
    Back();
    EXPECT_EQ(Text("labMessageList"), line);
    Order("chatContent");
    EXPECT_THAT(Lines(), testing::ElementsAre(line));

    // Sixty letters are cut to fifty.
    Send(std::string(60, 'a'));
    EXPECT_EQ(LastSent(NetWorkCMD::CHAT_SEND_MESSAGE, "message"), std::string(50, 'a'));
    // The emoji takes 4 bytes in UTF-8 and 2 units in UTF-16, so after 49 letters it runs past 50.
    // It has to go as a whole, since half of it would not be valid text.
    Send(std::string(49, 'b') + "😀");
    EXPECT_EQ(LastSent(NetWorkCMD::CHAT_SEND_MESSAGE, "message"), std::string(49, 'b'));
}

TEST_F(Chat, OpensALinkedItemAndTheSpeakersProfile) {
    SayAs("Ada", "Anyone up for the docks tonight?");
    SayAs("Bram", "Count me in. Bring shells.");
    AnnounceDraw();
    SayAs("Ada", "Told you it was my lucky day.");
    OpenChat();
    Snap("lines");
    EXPECT_TRUE(IsShown("MessageItem/goods/goods_id") && IsShown("MessageItem/goods/id"));
    EXPECT_EQ(Text("MessageItem/goods/goods_id") + "|" + Text("MessageItem/goods/id"), "40100|123");
    Order("MessageItem/goods");
    Snap("item");
    EXPECT_EQ(LastSent(NetWorkCMD::VIEW_GOODS_INFO, "gid"), "123");
    EXPECT_THAT(Text("WeaponTip/txtMgs"), testing::HasSubstr("777"));
    // Somebody else's item can be looked at, but the button that WearTheBest taps is not offered.
    EXPECT_FALSE(IsShown("WeaponTip/btn1"));
    Dismiss("WeaponTip");

    // Two replies that give nothing to show: first a changed goods_id, then an empty object.
    // Neither may open a tip.
    EditReplies(NetWorkCMD::VIEW_GOODS_INFO, [](Json& reply) { reply["sgoods"].Set("goods_id", 7654321); });
    Order("MessageItem/goods");
    EXPECT_FALSE(IsShown("WeaponTip"));
    EditReplies(NetWorkCMD::VIEW_GOODS_INFO, [](Json& reply) { reply = Json::Object(); });
    Order("MessageItem/goods");
    EXPECT_FALSE(IsShown("WeaponTip"));

    // Child counts from 0, so this is the second line, Bram's.
    Order("ListContent/" + Find("ChatWindow/ListContent")->Child(1).name);
    EXPECT_EQ(Text("UserInfoWindow/labName"), TextOf("LABEL19") + "Bram");
    Tap("UserInfoWindow/closeBtn");
    // Closing the profile has to leave the chat within reach.
    EXPECT_TRUE(CanTap("btnSend"));
}

TEST_F(Chat, TwoGamesOnOneServerSeeEachOthersLines) {
    const std::string address = engine::settings::GetString(LocalDataManager::HOME_URL);
    const std::string other = support::TestFolder() + "/other";
    support::StageSave({.name = "Ada"});
    std::filesystem::create_directories(other);
    // Ada's save is staged in this game's own folder and then moved to where the second game
    // looks, as XDG_DATA_HOME points there. That clears the place for the save that OpenChat
    // stages for this player.
    std::filesystem::rename(engine::PersistentDataPath(), other + "/nightreap");
    engine::settings::SetString(LocalDataManager::HOME_URL, address);
    engine::settings::Save();

    OpenChat();
    Send("Anybody out there?");
    // The script ends by printing the window's tree, which lands in the output file and shows what
    // Ada saw.
    engine::WriteFile(other + "/script",
                      "await StartWindow\nwait 2\ntap satrtGameBtn\nawait DialyCheckWindow\ntap "
                      "DialyCheckWindow/closeBtn\ntap btnChat\nwait 1\n"
                      "tap ChatWindow/txtMessage\ntype Still breathing.\ntap btnSend\nwait 1\ntree ChatWindow\n");
    const std::string command = fmt::format(
        "cd '{0}' && XDG_DATA_HOME='{0}' '{1}/bin/nightreap-drive' script >output 2>&1", other, support::BuildFolder());
    // Blocks until the second game has ended, so this one stands still meanwhile and needs the
    // wait below to poll for Ada's answer.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(engine::ReadFile(other + "/output"), testing::HasSubstr("Tester[-]:Anybody out there?"));
    Wait(3);
    EXPECT_THAT(Lines(), testing::ElementsAre(testing::_, "[4fe6f7]Ada[-]:Still breathing."));
}

TEST_F(Chat, PollsFourTimesAsOftenWhileOpenAndKeepsTheNewestLineInView) {
    for (int i = 0; i < 8; ++i) SayAs("Ada", "Line " + std::to_string(i));
    support::StageSave();
    GoHome();
    // Changed while the chat is closed, so that opening it derives its shorter interval from 30: a
    // quarter is 7.5 seconds.
    NetManager::Instance().NOTICE_TIME_INTVAL = 30;
    Order("HomeInfoWindow/btnChat");
    // Measured with eight lines in the list, before the ninth makes it move.
    const float top = Await("ChatWindow/ListView").LocalPosition().y;
    SayAs("Bram", "The ninth");
    const auto pollsIn = [&](float seconds) {
        const int before = Sent(NetWorkCMD::GET_NOTICE_MESSAGE);
        Wait(seconds);
        return Sent(NetWorkCMD::GET_NOTICE_MESSAGE) - before;
    };
    // At 7.5 seconds apart, 29 seconds hold four polls at the most; at 30 apart they would hold
    // one.
    EXPECT_EQ(pollsIn(29), 4);
    Snap("full");
    EXPECT_EQ(Await("ChatWindow/ListView").LocalPosition().y, top + 50);
    EXPECT_TRUE(CanTap("ListContent/" + Find("ChatWindow/ListContent")->Child(8).name));
    Back();
    // The pending poll comes within 7.5 seconds and the next 30 later, so a third cannot fall
    // inside the minute.
    EXPECT_EQ(pollsIn(60), 2) << "The pending one, and one half a minute later";
}

TEST_F(Chat, OddLinesAndLinksStayInTheirRows) {
    EditReplies(NetWorkCMD::GET_NOTICE_MESSAGE, [](Json& reply) {
        const Json lines = Json::Array();
        const auto add = [&](int type, const std::string& text, const std::string& link) {
            // Counts down from 100, so that each line has an id of its own.
            lines.Add(Json::Object({{"id", 100 - lines.Count()},
                                    {"player_id", -5},
                                    {"vip", 99},
                                    {"nickname", text},
                                    {"type", type},
                                    {"text", text},
                                    {"time", 0},
                                    {"goodsinfo", link}}));
        };
        // A link is a goods_id, a bar and the item's number. Only the first has a number behind
        // the bar, so of the four taps below just one may send a request.
        for (const char* link : {"7654321|5", "40100|x", "|", "40100"}) add(0, link, link);
        add(7, "An unknown kind", "");
        for (const std::string& text : OddTexts()) add(1, text, "");
        reply.Set("chat", lines);
    });
    OpenChat();
    Snap("odd");
    EXPECT_EQ(Lines().size(), 10);
    ExpectTextsWithinRows("ChatWindow");
    EXPECT_FALSE(IsShown("ChatWindow/goods/icon"));
    for (int row = 1; row <= 4; ++row) Order(fmt::format("MessageItem[{}]/goods", row));
    EXPECT_EQ(Sent(NetWorkCMD::VIEW_GOODS_INFO), 1) << "Only one link has an item's number";
}

TEST_F(Chat, WithNoServerOnlySendingFails) {
    // Stopped before the game starts, so that the polls fail from the beginning and still raise no
    // box.
    StopServer();
    OpenChat();
    Wait(5);
    EXPECT_FALSE(IsShown("NetErrorWindow"));
    Tap("ChatWindow/txtMessage");
    Type("Hello?");
    Tap("btnSend");
    Await("NetErrorWindow");
    Tap("NetErrorWindow/btnCancel");
    Back();
    // Works only if the error box and the chat are both out of the way.
    Tap("HomeInfoWindow/btnTask");
}

TEST_F(Chat, AnUnreadableNoticeIsToldOnceUntilOneIsRead) {
    const auto breakNotices = [this](bool isBroken) {
        EditReplies(NetWorkCMD::GET_NOTICE_MESSAGE, [isBroken](Json& reply) {
            // A line with nothing but an id cannot be read. Called with false, the edit leaves the
            // reply as it came.
            if (isBroken) reply.Set("chat", Json::Array({Json::Object({{"id", 1}})}));
        });
    };
    ExpectError("cmd:");
    support::StageSave();
    GoHome();
    breakNotices(true);
    Await("NetErrorWindow");
    Wait(1);
    Snap("unreadable-notice");
    EXPECT_EQ(BoxesWithin(60), 1);
    Snap("told-once");
    breakNotices(false);
    // Gives a readable notice time to arrive. Without one in between, the next unreadable notice
    // would count as already told and raise no box.
    Wait(15);
    breakNotices(true);
    EXPECT_EQ(BoxesWithin(60), 1);
    Order("HomeInfoWindow/btnChat");
    EXPECT_FALSE(IsShown("NetErrorWindow"));
}

TEST_F(Chat, FlyingCommentsSumUpChangeLanesAndAreReused) {
    support::StageSave();
    GoHome();
    Node& layer = Await("DanMuContent");
    ChatDanMu& comments = ui::At<ChatDanMu>(layer);
    // Numbers of one sign add up in one comment: 5, 0 and 3 become +8. The -2.5 starts its own,
    // shown without its fraction as -2.
    for (const float number : {5.f, 0.f, 3.f, -2.5f}) comments.Add(number, {}, 0, 1);
    comments.Add("Hello", {}, 10, 1);
    Wait(1.1f);
    // Comes after the wait and gets a comment of its own instead of turning the +8 into +9.
    comments.Add(1.f, {}, 0, 1);
    ASSERT_EQ(layer.ChildCount(), 4);
    EXPECT_EQ(ui::TextOf(layer, "0") + ui::TextOf(layer, "1") + ui::TextOf(layer, "3"), "+8-2+1");
    // Starts at 426 and moves left by 220 a second: after 1.1 seconds it is near 184.
    EXPECT_NEAR(layer.Child(0).LocalPosition().x, 426 - 1.1f * 220, 5);
    EXPECT_EQ(layer.Child(0).LocalScale().x, 1);
    // Neighbours must differ in height, or they would fly over each other.
    for (int i = 1; i < 4; ++i) EXPECT_NE(layer.Child(i).LocalPosition().y, layer.Child(i - 1).LocalPosition().y);

    Wait(31);
    EXPECT_EQ(layer.Child(2).LocalPosition().x, -2560);
    EXPECT_TRUE(comments.isVisible());
    Wait(9);
    EXPECT_FALSE(comments.isVisible());
    comments.Add("Again", {}, 0, 1);
    // The count stays at four because a comment that has flown past is taken again, here the one
    // at index 2.
    EXPECT_EQ(layer.ChildCount(), 4);
    EXPECT_EQ(Text("DanMuContent/2"), "Again");
}

}  // namespace
}  // namespace nightreap
