/*
 * Sends commands through the net manager against a fake local server and checks which commands
 * reach that server, in what order replies are handed out, and how long a request counts as out or
 * as paying. A test sends, advances the game loop by seconds or by single fixed steps, and then
 * reads what the fakes recorded. Nothing is handed out until the loop runs, so sending and
 * checking without a run between them shows only the queued state. The managers are singletons, so
 * the tests change them through their shared instances.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "net/command_table.hpp"
#include "net/commands/award_commands.hpp"
#include "net/net_manager.hpp"
#include "support/engine_test.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using namespace NetWorkCMD;
using testing::ElementsAre;

struct Queue : testing::Test {
    Queue() {
        // For these three commands an empty object is reply enough to be handed out; a test that
        // needs another command answered sets its reply itself.
        for (const int cmd : {GET_LIBAO, GET_TASK_READ, LOGIN}) game.local->replies[cmd] = "{}";
    }

    std::vector<int> Delivered() const {
        std::vector<int> numbers;
        for (const auto& reply : game.delivered) numbers.push_back(reply.cmd);
        return numbers;
    }

    support::RunningGame game;
    NetManager& net = NetManager::Instance();
};

TEST_F(Queue, OnlyTheNetworkOnlyCommandsPassTheLocalServerBy) {
    std::vector<int> remote;
    for (const CommandInfo& command : AllCommands()) {
        // Clearing before each send makes an empty list mean that this very command went past the
        // local server. The Reset at the end of the round drops it, so it is not under way when
        // the next one is sent.
        game.local->commands.clear();
        net.SendData(command.number);
        engine::Loop::RunFor(0.2f);
        if (game.local->commands.empty()) remote.push_back(command.number);
        net.Reset();
    }
    EXPECT_THAT(remote,
                ElementsAre(15500, 15501, 15600, 15601, 15602, 15603, 15604, 15605, 15606, 20001, 30002, 30006, 30008,
                            30013, 30015, 30017, 49002, 49003, 49004, 49006, 49007, 59001, 59003, 59004));

    game.local->commands.clear();
    // In network mode LOGIN goes past the local server too, though a local reply is set for it,
    // and it remains the current command.
    game.main->gameModel = GAME_MODEL::NETWORK;
    game.Ask(LOGIN);
    EXPECT_TRUE(game.local->commands.empty());
    EXPECT_EQ(net.curCMD, LOGIN);
}

TEST_F(Queue, HeldRepliesComeOneAStepInOrder) {
    // Holding replies does not hold commands: all four run at the local server and loading is off
    // again, yet nothing is handed out.
    net.StopReciveData = true;
    for (const int cmd : {GET_TASK_READ, HEART_BEAT, GET_LIBAO, LOGIN}) net.SendData(cmd);
    engine::Loop::RunFor(1);
    EXPECT_EQ(game.local->commands.size(), 4u);
    EXPECT_THAT(Delivered(), ElementsAre());
    EXPECT_EQ(game.hud->timesLoadingShown, 4);
    EXPECT_FALSE(game.hud->loading);

    net.StopReciveData = false;
    // This run is long enough for two replies only. HEART_BEAT has none to hand out and takes no
    // place in the order, and LOGIN's is still waiting.
    engine::Loop::RunFor(0.04f);
    EXPECT_THAT(Delivered(), ElementsAre(GET_TASK_READ, GET_LIBAO));
}

TEST_F(Queue, ResetDropsRepliesAndNetworkCommandsButNoLocalOnes) {
    net.PushReviceData(GET_TASK_READ, Make<BaseCommand>());
    net.SendData(GET_USER_INFO);
    net.SendData(GET_LIBAO);
    net.Reset();
    game.Settle();
    EXPECT_THAT(Delivered(), ElementsAre(GET_LIBAO));
    EXPECT_EQ(net.curCMD, 0);
}

TEST_F(Queue, ALocalCommandThatFailsHoldsUpNoOther) {
    // An empty object is not enough for GOODS_STREN, which fails with an error about "result".
    game.local->replies[GOODS_STREN] = "{}";
    EXPECT_FALSE(game.Ask(GOODS_STREN));
    EXPECT_TRUE(support::TakeError("result"));
    EXPECT_FALSE(game.hud->loading);
    EXPECT_TRUE(game.Ask(GET_LIBAO));
}

TEST_F(Queue, ALocalCommandIsOutUntilItsReplyIsHandedOutOrItsRunEndsWithout) {
    game.local->replies[GET_TASK_AWARD] = R"({"error": "Taken already."})";
    game.local->replies[GOODS_STREN] = "{}";
    const struct {
        int cmd;
        bool isAnswered;
    } ends[] = {{GET_LIBAO, true}, {GET_TASK_AWARD, false}, {HEART_BEAT, false}, {GOODS_STREN, false}};
    for (const auto& end : ends) {
        // NextRequest gives the id that the next send will take, so the ids read before and after
        // one send enclose that command alone; LOGIN's range starts at the second.
        const RequestId from = net.NextRequest();
        net.SendData(end.cmd);
        const RequestId to = net.NextRequest();
        net.SendData(LOGIN);
        int frames = 0;
        for (; net.IsOut(from, to); ++frames) {
            // The limit turns a request that never ends into a failure instead of an endless loop.
            ASSERT_LT(frames, 10) << end.cmd;
            EXPECT_THAT(Delivered(), testing::Not(testing::Contains(end.cmd))) << end.cmd;
            engine::Loop::RunFrame(engine::Time::kFixedStep);
        }
        EXPECT_GT(frames, 0) << end.cmd;
        // Delivered replies pile up over the rounds, but each row has its own command, so the
        // count for an answered one is still 1.
        EXPECT_EQ(std::ranges::count(Delivered(), end.cmd), end.isAnswered ? 1 : 0) << end.cmd;
        EXPECT_TRUE(net.IsOut(to, net.NextRequest())) << "the command behind it";
        game.Settle();
        EXPECT_FALSE(net.IsOut(to, net.NextRequest()));
    }
    EXPECT_TRUE(support::TakeError("result"));
}

/// Runs fixed steps until that command's reply has been handed out.
void RunUntilDelivered(const support::RunningGame& game, int cmd) {
    // Replies handed out earlier count too, so this returns at once if the command is already
    // among them. The ASSERT leaves only this helper; the calling test goes on.
    for (int steps = 0;
         std::ranges::find(game.delivered, cmd, &support::RunningGame::Reply::cmd) == game.delivered.end(); ++steps) {
        ASSERT_LT(steps, 20) << cmd;
        engine::Loop::RunFrame(engine::Time::kFixedStep);
    }
}

TEST_F(Queue, APayingCommandGoesOnceWhileItIsOutAndATappedOneHoldsPayingTapsForTheSettleAfterItsReply) {
    const RequestId tap = net.NextRequest();
    EXPECT_TRUE(net.SendData(GET_LIBAO));
    EXPECT_FALSE(net.SendData(GET_LIBAO)) << "a second tap in the same frame";
    EXPECT_TRUE(net.SendData(GET_TASK_READ));
    EXPECT_TRUE(net.SendData(GET_TASK_READ)) << "a free command";
    net.SettleAfter(tap);
    // The same command with data of its own is another request and is accepted, while a repeat of
    // the plain one is refused. The server therefore sees GET_LIBAO twice at the end.
    EXPECT_TRUE(net.SendData(GET_LIBAO, Make<CCMD30007>(3))) << "another gift, that no tap sent";
    engine::Loop::RunFrame(engine::Time::kFixedStep);
    EXPECT_FALSE(net.SendData(GET_LIBAO)) << "a second tap while the first runs";
    EXPECT_TRUE(net.IsPaying());

    RunUntilDelivered(game, GET_LIBAO);
    EXPECT_TRUE(net.Takes(GET_LIBAO)) << "a command sent by code as a reply comes, as a scene entry";
    EXPECT_TRUE(net.IsPaying());
    // The two runs check either side of the limit: 0.05 s before the settle ends, then 0.05 s
    // after it.
    engine::Loop::RunFor(net.settleSeconds - 0.05f);
    EXPECT_TRUE(net.IsPaying()) << "a paying button in the settle";
    engine::Loop::RunFor(0.1f);
    EXPECT_FALSE(net.IsPaying());
    game.Settle();
    EXPECT_EQ(std::ranges::count(game.local->commands, GET_LIBAO, &support::FakeLocalServer::Command::cmd), 2);
    EXPECT_EQ(std::ranges::count(game.local->commands, GET_TASK_READ, &support::FakeLocalServer::Command::cmd), 2);
}

TEST_F(Queue, OnlyAPayingRequestOutHoldsPayingTapsAndARefusalOrADropEndsItAtOnce) {
    net.SendData(GET_TASK_READ);
    EXPECT_FALSE(net.IsPaying()) << "a free request out";
    game.Settle();

    game.local->replies[GET_TASK_AWARD] = R"({"error": "Taken already."})";
    const struct {
        int cmd;
        bool isTapped;
    } ends[] = {{GET_TASK_AWARD, true}, {GET_LIBAO, false}};
    for (const auto& end : ends) {
        const RequestId from = net.NextRequest();
        net.SendData(end.cmd);
        if (end.isTapped) net.SettleAfter(from);
        // The hold must last through every step until the manager is idle and be gone at that
        // moment, with no settle: the first request was tapped but refused, the second answered
        // but not tapped.
        for (int steps = 0; !net.IsIdle(); ++steps) {
            ASSERT_LT(steps, 20);
            EXPECT_TRUE(net.IsPaying()) << end.cmd;
            engine::Loop::RunFrame(engine::Time::kFixedStep);
        }
        EXPECT_FALSE(net.IsPaying()) << end.cmd << ": after a refusal, or a reply to what no tap sent";
    }

    // A purchase that the local shop passes on to the game server waits behind the request under way.
    net.isSending = true;
    // With isSending set the purchase stays queued, and waiting alone is enough to hold paying
    // taps and to refuse a repeat.
    net.PushSendNetData(BUY_SHOP_GOODS, {});
    engine::Loop::RunFor(0.2f);
    EXPECT_TRUE(net.IsPaying());
    EXPECT_FALSE(net.Takes(BUY_SHOP_GOODS));
    net.Reset();
    EXPECT_FALSE(net.IsPaying());
    EXPECT_TRUE(net.Takes(BUY_SHOP_GOODS));
}

TEST_F(Queue, ALocalSceneEntryThatEndsWithNoReplyToReadIsRefused) {
    int refusals = 0;
    SceneManager::Instance().IntoSenceFailedDelegateEvent.Add([&] { ++refusals; });
    const struct {
        const char* reply;
        bool isDamaged;
    } ends[] = {{"", false}, {"[]", false}, {"{}", true}};
    // Each row must raise the refusal event exactly once, hence 3. In the last one the reply can
    // be read, and the damage set for the command is what ends it.
    for (const auto& end : ends) {
        game.local->replies[ENTER_SCENE] = end.reply;
        if (end.isDamaged) game.local->damaged.insert(ENTER_SCENE);
        SceneManager::Instance().RequestEnterScence(1, 104);
        game.Settle();
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_TRUE(support::TakeError("cannot be read"));
    EXPECT_TRUE(support::TakeError("damaged"));
}

}  // namespace
}  // namespace nightreap
