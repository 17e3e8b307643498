/*
 * Runs the game's network manager against HTTP servers on this machine and checks what it sends,
 * how it takes replies and what the player is told when one fails. The fixture sets the reply or
 * the fault; a test then sends commands, lets frames run until the game settles and looks at the
 * received posts, the delivered replies, the opened windows and the log. A command that fails in
 * front of the player holds back later server commands until it is retried or dropped, so tests
 * that go on after a failure must do one of the two.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/data/json.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/commands/social_commands.hpp"
#include "net/net_manager.hpp"
#include "support/closing_server.hpp"
#include "support/dripping_server.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"
#include "support/running_game.hpp"
#include "support/sample_sections.hpp"

namespace nightreap {
namespace {

using namespace NetWorkCMD;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

// The ways a request can fail. With NoAddress it does not leave the game, and with Refuses nobody
// listens at the address. Stalls holds the reply back, Drips sends it too slowly to end in time,
// Drops breaks off a reply that has begun, Closes uses the server that hangs up, and ErrorStatus
// answers with 500.
enum class Fault { None, NoAddress, Refuses, Stalls, Drips, Drops, Closes, ErrorStatus };

/// The game against a real HTTP server that notes what it is sent.
struct GameServer : testing::Test {
    struct Post {
        std::string target, type, body;
    };

    // The account key has an "&" in it, so that a form that does not encode its values would fall
    // apart: it must arrive as "k%26y".
    GameServer() {
        Break(Fault::None);
        RoleManager::Instance().AccountInfo->accountkey = "k&y";
        RoleManager::Instance().roleBaseInfo()->id = 7;
        game.local->playerInfo = "P";
        game.local->playerAtt = "A";
    }

    // Releases a handler that still waits in `Answer`; nothing else fulfils this promise, and the
    // fixture outlives the wait.
    ~GameServer() override { finished.set_value(); }

    // Called by the server while the test goes on in its own thread, hence the lock around the
    // posts, the fault and the reply.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        posts.push_back({request.target, request.get_header_value("Content-Type"), request.body});
        if (fault == Fault::ErrorStatus) response.status = 500;
        // Announces 100 bytes and then gives none, so the connection ends before the reply is
        // whole.
        if (fault == Fault::Drops) {
            return response.set_content_provider(100, "text/plain",
                                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        }
        response.set_content(reply, "application/json");
        if (fault != Fault::Stalls) return;
        // The lock has to go before the wait. Held on, it would block the test in `Break`, `Reply`
        // and `Last` for as long as the request hangs.
        lock.unlock();
        // Waits on a copy of its own, as several handlers may wait at once and a single
        // shared_future object is not meant for use from several threads.
        std::shared_future(ending).wait();
    }

    // Also sets the time limits, so that a fault is met by the limit it is meant for. Drips sends
    // a byte every 100 ms, far inside the 30 s of silence allowed, so that only the limit of 0.5 s
    // on the whole reply can end it; Stalls is cut off after 0.1 s of silence.
    void Break(Fault how) {
        const std::lock_guard lock(mutex);
        fault = how;
        net.stallSeconds = how == Fault::Stalls ? 0.1f : 30;
        net.timeoutSeconds = how == Fault::Drips ? 0.5f : engine::kHttpDeadlineSeconds;
        net.HTTP_CMD_URL = how == Fault::NoAddress ? ""
                           : how == Fault::Refuses ? "http://127.0.0.1:1/"
                           : how == Fault::Drips   ? dripping.Url("/game")
                           : how == Fault::Closes  ? closing.Url("/game")
                                                   : server.Url("/game");
    }

    void Reply(std::string text) {
        const std::lock_guard lock(mutex);
        reply = std::move(text);
    }

    // With no post yet, the index wraps to a huge number and `at` throws, which fails the test
    // with a clear cause.
    Post Last() {
        const std::lock_guard lock(mutex);
        return posts.at(posts.size() - 1);
    }

    /// Runs frames as the driver does, waiting for the network before each, until the reply to that command comes.
    int FramesUntilTheReply(uint16_t cmd) {
        // A bound, so that a lost reply gives 0 instead of an endless loop.
        constexpr int kMostFrames = 100;
        const size_t before = game.delivered.size();
        net.SendData(cmd);
        for (int frames = 1; frames <= kMostFrames; ++frames) {
            // Whatever time the network takes is spent here, before the frame, so the count of
            // frames depends on the game alone.
            engine::WaitForHttpRequests(engine::kHttpDeadlineSeconds);
            engine::Loop::RunFrame(engine::Time::kFixedStep);
            if (game.delivered.size() > before) return frames;
        }
        return 0;
    }

    Post Send(uint16_t cmd, Shared<BaseCommand> request = {}) {
        game.Ask(cmd, std::move(request));
        return Last();
    }

    /// Sends the command against a reply that must open the network-error window, drops it, and gives what was logged.
    std::vector<std::string> FailToRead(uint16_t cmd, std::string text) {
        // Windows from earlier steps are cleared first, so that the check below sees this
        // failure's window by itself.
        game.hud->windows.clear();
        Reply(std::move(text));
        EXPECT_FALSE(game.Ask(cmd));
        EXPECT_THAT(game.hud->windows, ElementsAre("NetErrorWindow"));
        // The failed command still occupies the manager while its window is open.
        // `setBeginSending` drops it; without that, the next command would wait and a caller's
        // next round would fail.
        EXPECT_TRUE(net.isSending);
        net.setBeginSending();
        return support::TakeErrors();
    }

    std::mutex mutex;
    Fault fault = Fault::None;
    std::string reply = "{}";
    std::vector<Post> posts;
    std::promise<void> finished;
    std::shared_future<void> ending = finished.get_future();
    // Declared after the members that `Answer` uses, and therefore destroyed before them: no
    // handler can touch a mutex or a list that is gone.
    support::LoopbackServer server{[this](const auto& request, auto& response) { Answer(request, response); }};
    /// Keeps each request going for five seconds, a byte at a time.
    support::DrippingServer dripping{std::chrono::milliseconds(100), 50};
    support::ClosingServer closing;
    support::RunningGame game;
    NetManager& net = NetManager::Instance();
};

TEST_F(GameServer, TheAddressNamesTheModuleOfTheGameModel) {
    // In the game model that the fixture starts with, the module is "Local", while the version
    // check names its own module even so.
    const Post post = Send(ARENA_GET_RANKINO);
    EXPECT_THAT(post.target, MatchesRegex(R"(/game\?c=Local&cmd=49003&t=0\.[0-9]+)"));
    EXPECT_EQ(post.type, "application/x-www-form-urlencoded");
    EXPECT_THAT(Send(CHECK_VERSION).target, StartsWith("/game?c=version&cmd=20001&t="));

    game.main->gameModel = GAME_MODEL::NETWORK;
    // Some of the commands below need keys that "{}" lacks. A reply that cannot be read would
    // leave its command waiting and keep the following ones from being sent.
    Reply("null");
    // The last group holds commands that have no module of their own, with 12345 as a number that
    // no command uses; they go to "account".
    const std::pair<const char*, std::vector<int>> modules[] = {
        {"login", {9000, 10000}},
        {"Player", {10060, 15302, 15304, 30001}},
        {"scene", {12005}},
        {"BackPack", {15010, 15020, 15030, 15062, 15306, 15307}},
        {"shop", {15018, 15019}},
        {"Goods", {15069, 15130, 15300, 15301, 30002}},
        {"Skill", {15303}},
        {"flight", {15305, 20004, 30003, 30004, 30005}},
        {"notice", {15500}},
        {"chat", {15501}},
        {"friend", {15600, 15606}},
        {"task", {15607, 15609}},
        {"version", {20001}},
        {"arena", {49002, 49007}},
        {"challenge", {59001, 59003, 59004}},
        {"mail", {59002, 61001}},
        {"DialyCheck", {61000}},
        {"account", {10003, 13001, 30016, 12345}},
    };
    for (const auto& [module, numbers] : modules) {
        for (const int cmd : numbers)
            EXPECT_THAT(Send(cmd).target, StartsWith(fmt::format("/game?c={}&cmd={}&t=", module, cmd)));
    }
}

TEST_F(GameServer, HowSoonTheServerAnswersNeverMovesTheReplyToAnotherFrame) {
    // Else a game on a simulated clock would not repeat. A request without an address fails before it leaves.
    const int answered = FramesUntilTheReply(GET_NOTICE_MESSAGE);
    Break(Fault::NoAddress);
    // The failed request has to come back in the same frame as the answered one, although it needs
    // no network at all.
    EXPECT_EQ(FramesUntilTheReply(GET_NOTICE_MESSAGE), answered);
}

TEST_F(GameServer, TheFormCarriesTheStateOnlyWhenItChangedAndTheNewRoleOnce) {
    net.isNewUser = true;
    Reply(R"({"ssid":"s1"})");
    // No reply has given an "ssid" yet, so 0 is sent. The reply to this post brings "s1", which
    // the next forms carry.
    EXPECT_EQ(Send(GET_NOTICE_MESSAGE).body, "ssid=0&session_id=k%26y&pid=7");
    EXPECT_EQ(Send(CHECK_VERSION).body, "ssid=s1&session_id=k%26y&pid=7");
    // The first command here that carries the player's state (pi, ei, pa), and with it the mark of
    // the new role, "ir". The two before it did not use either up.
    EXPECT_EQ(Send(GET_USER_INFO, Make<CCMD15606>(3, 0)).body,
              "uid=3&type=0&pi=P&ei=&pa=A&ir=1&ssid=s1&session_id=k%26y&pid=7");
    // The state has not changed since the last post and is left out.
    EXPECT_EQ(Send(SEARCH_USER_FRIDND, Make<CCMD15601>("é=")).body, "keyword=%C3%A9%3D&ssid=s1&session_id=k%26y&pid=7");

    // A local reply has no "ssid", which unsets it.
    game.local->replies[GET_LIBAO] = "{}";
    game.Ask(GET_LIBAO);
    // One changed part is enough to send all three again. "ir" does not come back, and "ssid" is 0
    // because of the local reply in between.
    game.local->equipInfo = "E";
    EXPECT_EQ(Send(GET_FIGHT_RANK).body, "pi=P&ei=E&pa=A&ssid=0&session_id=k%26y&pid=7");

    game.main->gameModel = GAME_MODEL::NETWORK;
    // The request writes a "pid" of 2 itself. The role's id, 7, takes its place there and is not
    // added a second time at the end.
    EXPECT_EQ(Send(WEAPON_PARTS, Make<CCMD15301>(1, 2, 3, 1)).body, "gid=1&pid=7&hn=3&type=1&ssid=s1&session_id=k%26y");
}

// Runs each test below once for each fault listed at INSTANTIATE_TEST_SUITE_P; the fault None is
// not among them.
struct FailingServer : GameServer, testing::WithParamInterface<Fault> {};

TEST_P(FailingServer, BackgroundCommandsStaySilent) {
    Break(GetParam());
    std::vector<int> told;
    // Each event overwrites the one before, so `told` ends up with the last: GET_FIGHT_FRIEND, the
    // last command sent.
    net.OnConnectEvent.Add([&](int zero, int state, int cmd) { told = {zero, state, cmd}; });
    for (const int cmd : {GET_NOTICE_MESSAGE, NOTICE_BET_GOODS, SEND_PLAYER_LOG, GET_FIGHT_FRIEND}) net.SendData(cmd);
    game.Settle();
    EXPECT_EQ(game.hud->timesLoadingShown, 0);
    EXPECT_THAT(told, ElementsAre(0, 2, GET_FIGHT_FRIEND));
    // Of the four failed commands, just the notice poll is handed on to the game; the others end
    // without a delivery.
    ASSERT_EQ(game.delivered.size(), 1u);
    EXPECT_EQ(game.delivered[0].cmd, GET_NOTICE_MESSAGE);

    // The version check is handed on as well when it fails, so whoever asked can go on, and no
    // window opens.
    EXPECT_TRUE(game.Ask(CHECK_VERSION));
    EXPECT_THAT(game.hud->windows, ElementsAre());
    EXPECT_FALSE(game.hud->loading);
}

TEST_P(FailingServer, OtherCommandsWaitForThePlayerToRetryOrDrop) {
    Break(GetParam());
    net.isNewUser = true;
    EXPECT_FALSE(game.Ask(GET_USER_INFO, Make<CCMD15606>(3, 0)));
    EXPECT_THAT(game.hud->windows, ElementsAre("NetErrorWindow"));
    EXPECT_FALSE(game.hud->loading);

    game.local->replies[GET_LIBAO] = "{}";
    // A command that the game answers itself gets through while the window is open. The one after
    // it needs the server and has to wait behind the failed one, which stays the current command.
    EXPECT_TRUE(game.Ask(GET_LIBAO));
    EXPECT_FALSE(game.Ask(GET_FIGHT_RANK));
    EXPECT_EQ(net.curCMD, GET_USER_INFO);

    // Dropping lets the next command start, which fails in its turn and is then retried.
    net.setBeginSending();
    game.Settle();
    EXPECT_THAT(game.hud->windows, ElementsAre("NetErrorWindow", "NetErrorWindow"));
    Break(Fault::None);
    // Changed after the form was put together. The retry sends the stored form, so the body below
    // still says "P".
    game.local->playerInfo = "later";
    net.RePostData();
    game.Settle();
    EXPECT_EQ(Last().body, "pi=P&ei=&pa=A&ssid=0&session_id=k%26y&pid=7")
        << "the lost state comes again, but not \"ir\"";
    EXPECT_EQ(game.delivered.back().cmd, GET_FIGHT_RANK);
    EXPECT_TRUE(net.IsIdle());
}

TEST_P(FailingServer, APollWaitsForNoBoxAndIsToldOnceUntilItSucceeds) {
    // Sends one poll, lets the game settle and gives the number of windows it opened. The exchange
    // empties the list, so each call counts from zero.
    const auto poll = [&](int uid) {
        net.SendPoll(HANLD_FRIDND_APPLY, Make<CCMD15603>(0, uid));
        game.Settle();
        return std::exchange(game.hud->windows, {}).size();
    };
    // One waiting poll takes the place of another.
    net.SendPoll(HANLD_FRIDND_APPLY, Make<CCMD15603>(0, 1));
    net.SendPoll(HANLD_FRIDND_APPLY, Make<CCMD15603>(0, 2));
    game.Settle();
    // Both polls were sent before a frame ran, so the first still waited when the second came; one
    // post with uid 2 is what remains.
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_THAT(Last().body, StartsWith("type=0&uid=2&"));

    // One queued behind the request that fails, and others while its box waits.
    Break(GetParam());
    // This command fails first and opens its window, with one poll already queued behind it. The
    // polls sent while the window is open must not pile up: once it is closed, nothing is left to
    // send and no further window opens.
    net.SendData(GET_USER_INFO);
    net.SendPoll(HANLD_FRIDND_APPLY, Make<CCMD15603>(0, 1));
    game.Settle();
    EXPECT_EQ(std::exchange(game.hud->windows, {}).size(), 1u);
    for (int uid = 2; uid <= 3; ++uid) poll(uid);
    net.setBeginSending();
    game.Settle();
    EXPECT_TRUE(net.IsIdle()) << "no poll waited behind the box";
    EXPECT_THAT(game.hud->windows, ElementsAre());

    // Nothing is in front of this poll, so its failure is shown to the player. From here on the
    // manager remembers that failure, and the steps below try what makes it forget.
    EXPECT_EQ(poll(4), 1u);
    net.RePostData();
    game.Settle();
    EXPECT_EQ(std::exchange(game.hud->windows, {}).size(), 1u) << "a retry is the player's own";
    net.setBeginSending();
    // The failure is known, so the poll is dropped by itself, which leaves the manager idle
    // without a call to `setBeginSending`.
    EXPECT_EQ(poll(5), 0u) << "the same failure again";
    EXPECT_TRUE(net.IsIdle());
    SceneManager::Instance().DoLogout();
    EXPECT_EQ(poll(5), 1u) << "after a log-out";
    net.setBeginSending();
    Break(Fault::None);
    // An array is no readable reply, which counts as a failure of another kind and is shown again.
    Reply("[]");
    EXPECT_EQ(poll(6), 1u) << "another failure";
    net.setBeginSending();
    Reply("{}");
    // Succeeds and clears the remembered failure, so the old fault opens a window once more in the
    // next step.
    EXPECT_EQ(poll(7), 0u);
    Break(GetParam());
    EXPECT_EQ(poll(8), 1u) << "after a success";
    net.setBeginSending();
    // The unreadable "[]" has logged an error, which is taken out here.
    support::TakeErrors();
}

TEST_P(FailingServer, EachFailureIsLoggedOnceWithItsCommandAndCause) {
    // The times in the texts are the limits that `Break` sets, 0.1 s and 0.5 s; change both
    // together. Drops and Closes look the same from the game's side and share one text.
    const std::map<Fault, std::string> causes = {
        {Fault::NoAddress, "no server address is set"},
        {Fault::Refuses, "no server answers at the address"},
        {Fault::Stalls, "the server sent nothing for 0.1 s"},
        {Fault::Drips, "the reply did not end within 0.5 s"},
        {Fault::Drops, "the server closed the connection before its reply was whole"},
        {Fault::Closes, "the server closed the connection before its reply was whole"},
        {Fault::ErrorStatus, "the server answered with status 500"},
    };
    Break(GetParam());
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // Takes only the lines about commands, as other parts of the game log too.
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view, std::string_view message) {
        if (message.starts_with("Command ")) lines.emplace_back(level, message);
    });
    net.SendData(GET_NOTICE_MESSAGE);
    game.Settle();
    EXPECT_FALSE(game.Ask(GET_USER_INFO));
    // The retry fails again and must log a line of its own, which is the third one expected below.
    net.RePostData();
    game.Settle();

    const std::string cause = causes.at(GetParam());
    // The line goes on in brackets after the cause. Whatever stands there must not show the
    // account key, neither plain nor as the form encodes it.
    const auto line = [&](engine::LogLevel level, int cmd) {
        return Pair(level, AllOf(StartsWith(fmt::format("Command {} got no reply: {} (", cmd, cause)),
                                 Not(HasSubstr("k&y")), Not(HasSubstr("k%26y"))));
    };
    // A failure that the player is not told of goes only to a verbose log.
    EXPECT_THAT(lines, ElementsAre(line(engine::LogLevel::Info, GET_NOTICE_MESSAGE),
                                   line(engine::LogLevel::Warning, GET_USER_INFO),
                                   line(engine::LogLevel::Warning, GET_USER_INFO)));
    net.setBeginSending();
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingServer,
                         testing::Values(Fault::NoAddress, Fault::Refuses, Fault::Stalls, Fault::Drips, Fault::Drops,
                                         Fault::Closes, Fault::ErrorStatus));

TEST_F(GameServer, FramesAndLocalCommandsGoOnWhileARequestHangs) {
    Break(Fault::Stalls);
    // Replaces the 0.1 s set by `Break`. The request has to stay open for the whole test, so that
    // its end cannot be what lets the local command through.
    net.stallSeconds = 300;
    game.local->replies[GET_LIBAO] = "{}";
    net.SendData(GET_USER_INFO);
    engine::Loop::RunFor(1);
    net.SendData(GET_LIBAO);
    engine::Loop::RunFor(1);
    // The one delivery is that of the local command; the hanging request still counts as being
    // sent and has not been given up.
    EXPECT_EQ(game.delivered.size(), 1u);
    EXPECT_TRUE(net.isSending);
    EXPECT_THAT(game.hud->windows, ElementsAre());
}

TEST_F(GameServer, AnUnreadableReplyOpensTheWindowAndIsLoggedWithoutItsSecrets) {
    // Replies that are empty, no JSON, JSON of another shape, cut short, or with numbers out of
    // range, bytes that are not UTF-8 or a nesting of 100000 levels. The last one is given its
    // length, 27, because a C string would end at the zero byte: 22 characters of valid JSON, the
    // zero, and four more that must make the reply unreadable.
    const std::string replies[] = {
        "",
        "<html>session_id=SECRET&x</html>",
        "[]",
        "7",
        R"({"ssid":"SECRET)",
        R"({"ssid" : SECRET})",
        R"({"accountkey":"a\"SECRET","session_id":"SECRET","myfd":1})",
        R"({"pid":[]})",
        R"({"pid":99999999999999999999999})",
        R"({"pid":1e999})",
        "{\"info\":\"\xff\xfe\"}",
        std::string(100000, '['),
        std::string("{\"error\":\"\",\"info\":\"\"}\0junk", 27),
    };
    for (const std::string& text : replies) {
        SCOPED_TRACE(text.substr(0, 60));
        // The beginning of the reply is quoted to help find the cause, while the values of "ssid",
        // "session_id" and "accountkey" are hidden even in text that is not valid JSON.
        EXPECT_THAT(FailToRead(GET_FIGHT_RANK, text),
                    ElementsAre(AllOf(HasSubstr("cmd:" + text.substr(0, 6)), Not(HasSubstr("SECRET")))));
    }
}

TEST_F(GameServer, AReplyThatCannotBeReadIsQuotedOnlyAtItsBeginningAndCutAtACharacter) {
    // Three bytes a character, so that a cut by bytes would split one.
    std::string large = "<p>";
    while (large.size() < (8 << 20)) large += "枪";
    // Just over 8 MiB. The line must state the full size but hold under 5000 bytes, and an "\x" in
    // it would mean that a character was cut in two.
    const std::vector<std::string> errors = FailToRead(GET_FIGHT_RANK, large);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].size(), 5000u);
    EXPECT_THAT(errors[0],
                AllOf(StartsWith("cmd:<p>枪枪枪"), HasSubstr(fmt::format("枪... ({} bytes in all);", large.size())),
                      Not(HasSubstr("\\x"))));
    // A short one is quoted whole.
    EXPECT_THAT(FailToRead(GET_FIGHT_RANK, "<p>枪</p>"), ElementsAre(StartsWith("cmd:<p>枪</p>;")));
}

// A server's error text, a chat line or a name is outside text, however it reaches the log.
TEST_F(GameServer, AnErrorTextFromTheServerIsQuotedOnlyAtItsBeginning) {
    std::string large;
    while (large.size() < (15 << 20)) large += "枪";
    std::vector<size_t> lengths;
    // Hears the lines of every level, so a long text cannot slip by in a message that is not an
    // error.
    const engine::LogListener listener(
        [&](engine::LogLevel, std::string_view, std::string_view line) { lengths.push_back(line.size()); });
    Reply(engine::Json::Object({{"error", large}}).Write());
    game.Ask(GET_FIGHT_RANK);
    // Without a line the loop below would check nothing and pass.
    ASSERT_THAT(lengths, Not(ElementsAre()));
    for (const size_t length : lengths) EXPECT_LT(length, 5000u);
}

TEST_F(GameServer, TheBytesOfAReplyAreLoggedWrittenOut) {
    using namespace std::string_literals;
    // The suffix makes a std::string of the full length; a plain literal would end at the zero
    // byte and lose what follows.
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J\r\0\xff\n"s;
    // The server's error text is printed at a level that is normally left out, so the level is
    // lowered for this test and put back to Warning afterwards.
    engine::SetPrintedLogLevel(engine::LogLevel::Info);
    testing::internal::CaptureStderr();
    const std::vector<std::string> errors = FailToRead(GET_FIGHT_RANK, "<p>" + hostile + "</p>");
    // An error text is logged too, and JSON can spell any byte.
    Reply(R"({"error":"\u001b[2J\r\n\u0000\u009b\u007f"})");
    game.Ask(GET_FIGHT_RANK);
    const std::string printed = testing::internal::GetCapturedStderr();
    engine::SetPrintedLogLevel(engine::LogLevel::Warning);

    EXPECT_THAT(errors, ElementsAre(HasSubstr(R"(cmd:<p>\x1B]0;owned\x07\x1B[2J\r\x00\xFF\n</p>;)")));
    // A line break is let through, as it ends each printed line. The cast matters: where char is
    // signed, bytes from 0x80 up would be negative and count as control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\n'; };
    EXPECT_FALSE(std::ranges::any_of(printed, isControl)) << printed;
    EXPECT_THAT(printed, HasSubstr(R"(\x1B[2J\r\n\x00\xC2\x9B\x7F)"));
    // U+009B is a control character too, but `isControl` cannot see it, since UTF-8 writes it as
    // the two bytes C2 9B.
    EXPECT_THAT(printed, AllOf(Not(HasSubstr("\xff")), Not(HasSubstr("\xc2\x9b"))));
}

TEST_F(GameServer, ANumberOutOfItsKeptRangeIsDroppedAndTheRestIsRead) {
    using engine::Json;
    // 3000000000 is whole but above 2147483647. Both here and in the player's "energy_time" such a
    // number must cost its own field alone, not the reply.
    const Json map = Json::Parse(R"({"city_id":1,"map_id":101,"score":3,"star_1":1,"star_2":0,"star_3":0,
        "isshow":3000000000,"status_1":1,"status_2":0,"status_3":0,"level":1})");
    Reply(
        Json::Object({{"playerinfo", support::With(support::SamplePlayer(), {{"energy_time", int64_t{3'000'000'000}}})},
                      {"player_map", Json::Array({map})}})
            .Write());
    const Shared<BaseCommand> read = game.Ask(GET_FIGHT_RANK);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->openMapList.at(0)->isShow);
    EXPECT_EQ(read->openMapList.at(0)->map_id, 101);
    // The field is left at 0, and `max_energy` from the same object shows that the reading went
    // on.
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->energy_time, 0);
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->max_energy, support::SampleValue("max_energy"));
    EXPECT_THAT(game.hud->windows, ElementsAre());
}

TEST_F(GameServer, AValueOfTheWrongKindIsLoggedWithItsCommandAndKey) {
    // In this model the commands below go to the server, where `Reply` decides what they get.
    game.main->gameModel = GAME_MODEL::NETWORK;
    using engine::Json;
    const auto profile = [](std::initializer_list<Json::Member> members) {
        return Json::Object({{"userinfo", support::With(support::SamplePlayer(), members)}}).Write();
    };
    // Complete apart from the price, so that the error can come from no other key.
    const Json offer = Json::Parse(R"({"id":1,"type":1,"cash":1,"first_present":1,"present":1,"limitbuy":1,
        "price":"cheap","dec":"","icon":"","recommond":0,"identifier":1})");
    // The key named is the innermost one: "parts" for a fault inside "weapon" inside the profile.
    // "fightTime" shows that for this reply a number too large for an int is an error and not
    // dropped.
    const struct {
        int cmd;
        std::string reply, key;
    } cases[] = {
        {ARENA_GET_RANKINO, R"({"fightTime":1000000000000})", "fightTime"},
        {GOODS_STREN, R"({"result":[]})", "result"},
        {SUBMIT_CHALLENGE_DROP, R"({"gold":{"a":1}})", "gold"},
        {GET_CHALLENGE_DROP, R"({"drop":[4,"five"]})", "drop"},
        {GET_FIGHT_RANK, R"({"pid":"seven"})", "pid"},
        {GET_USER_INFO, profile({{"sex", Json::Array()}}), "sex"},
        {GET_USER_INFO, profile({{"weapon", Json::Object({{"gunbody", 1}, {"parts", "1|x"}})}}), "parts"},
        {GET_GOODS_LIST, Json::Object({{"cashshop", Json::Array({offer})}}).Write(), "price"},
    };
    for (const auto& [cmd, reply, key] : cases) {
        SCOPED_TRACE(reply.substr(0, 60));
        EXPECT_THAT(FailToRead(cmd, reply),
                    ElementsAre(HasSubstr(fmt::format(";The reply to command {} cannot be read: \"{}\": ", cmd, key))));
    }
}

// Without its result a fight cannot end by itself, so the manager sends the player home, but only
// if the command fits the kind of scene the player is in.
TEST_F(GameServer, AFightWhoseResultIsLostLeadsHome) {
    const struct {
        int cmd, scene;
        bool goesHome;
    } cases[] = {
        {ARENA_SUBMIT_RESULT, GameSenceType::ARENA_SENCE, true},
        {CHALLENGE_SUBMIT, GameSenceType::CHALLENGE_SENCE, true},
        {ARENA_SUBMIT_RESULT, GameSenceType::CHALLENGE_SENCE, false},
        {CHALLENGE_SUBMIT, GameSenceType::CITY_SENCE, false},
        {GET_USER_INFO, GameSenceType::ARENA_SENCE, false},
    };
    // True if exactly one local command was given and it enters the home map. It takes the
    // commands out of the list, so each call judges only what came since the last one. The size is
    // checked first, as the list may be empty.
    const auto wentHome = [&] {
        game.Settle();
        const auto commands = std::exchange(game.local->commands, {});
        return commands.size() == 1 && commands[0].data.As<CCMD12005>()->mapId == SceneManager::kHomeMapId;
    };
    for (const auto& each : cases) {
        SceneManager::Instance().CurSceneInfoVo->type = each.scene;
        Break(Fault::NoAddress);
        game.Ask(each.cmd);
        // While the window is open the player may still retry, so nobody is sent home yet;
        // dropping the command settles it.
        EXPECT_FALSE(wentHome());
        net.setBeginSending();
        EXPECT_EQ(wentHome(), each.goesHome);

        Break(Fault::None);
        // An error from the server is final and needs no choice by the player, so it leads home at
        // once.
        Reply(R"({"error":"Too late"})");
        game.Ask(each.cmd);
        EXPECT_EQ(wentHome(), each.goesHome);
        // NOT_LOGIN is the exception: the player stays, whatever the scene.
        Reply(R"({"error":"NOT_LOGIN"})");
        game.Ask(each.cmd);
        EXPECT_FALSE(wentHome());
    }
}

TEST_F(GameServer, ASceneEntryRefusedByTheServerOrGivenUpOnIsTold) {
    game.main->gameModel = GAME_MODEL::NETWORK;
    int refusals = 0;
    SceneManager::Instance().IntoSenceFailedDelegateEvent.Add([&] { ++refusals; });
    // Gives the total of refusals so far, not those of this call, which is why the expected
    // numbers go up.
    const auto enter = [&] {
        SceneManager::Instance().RequestEnterScence(1, 104);
        game.Settle();
        return refusals;
    };
    Reply(R"({"error":"Not today"})");
    EXPECT_EQ(enter(), 1);
    // A refusal can also come without an error text, as a result of 0.
    Reply(R"({"result":0,"sceneid":104,"revivecost":6})");
    EXPECT_EQ(enter(), 2);

    Break(Fault::NoAddress);
    EXPECT_EQ(enter(), 2) << "the player is asked first";
    net.RePostData();
    game.Settle();
    EXPECT_EQ(refusals, 2);
    // Giving up counts as a refusal, and the event comes within this call: no frame runs before
    // the check.
    net.setBeginSending();
    EXPECT_EQ(refusals, 3);
}

}  // namespace
}  // namespace nightreap
