#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "net/command_table.hpp"
#include "net/net_manager.hpp"
#include "support/engine_test.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using namespace NetWorkCMD;
using testing::ElementsAre;

struct Queue : testing::Test {
    Queue() {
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
    game.main->gameModel = GAME_MODEL::NETWORK;
    game.Ask(LOGIN);
    EXPECT_TRUE(game.local->commands.empty());
    EXPECT_EQ(net.curCMD, LOGIN);
}

TEST_F(Queue, HeldRepliesComeOneAStepInOrder) {
    net.StopReciveData = true;
    for (const int cmd : {GET_TASK_READ, HEART_BEAT, GET_LIBAO, LOGIN}) net.SendData(cmd);
    engine::Loop::RunFor(1);
    EXPECT_EQ(game.local->commands.size(), 4u);
    EXPECT_THAT(Delivered(), ElementsAre());
    EXPECT_EQ(game.hud->timesLoadingShown, 4);
    EXPECT_FALSE(game.hud->loading);

    net.StopReciveData = false;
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
        const RequestId from = net.NextRequest();
        net.SendData(end.cmd);
        const RequestId to = net.NextRequest();
        net.SendData(LOGIN);
        int frames = 0;
        for (; net.IsOut(from, to); ++frames) {
            ASSERT_LT(frames, 10) << end.cmd;
            EXPECT_THAT(Delivered(), testing::Not(testing::Contains(end.cmd))) << end.cmd;
            engine::Loop::RunFrame(engine::Time::kFixedStep);
        }
        EXPECT_GT(frames, 0) << end.cmd;
        EXPECT_EQ(std::ranges::count(Delivered(), end.cmd), end.isAnswered ? 1 : 0) << end.cmd;
        EXPECT_TRUE(net.IsOut(to, net.NextRequest())) << "the command behind it";
        game.Settle();
        EXPECT_FALSE(net.IsOut(to, net.NextRequest()));
    }
    EXPECT_TRUE(support::TakeError("result"));
}

TEST_F(Queue, ALocalSceneEntryThatEndsWithNoReplyToReadIsRefused) {
    int refusals = 0;
    SceneManager::Instance().IntoSenceFailedDelegateEvent.Add([&] { ++refusals; });
    const struct {
        const char* reply;
        bool isDamaged;
    } ends[] = {{"", false}, {"[]", false}, {"{}", true}};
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
