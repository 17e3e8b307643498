/*
 * Makes real posts fail and checks what the player then sees and what becomes of the send queue.
 * One test taps retry and then cancel in the error window, the other walks through four server
 * addresses and compares the message each failure brings. Both push the same command, run frames
 * until the window is up, and end by cancelling, which leaves the queue free again.
 */
#include "engine/core/time.hpp"
#include "engine/io/http.hpp"
#include "hud/core/habits/captions.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using NetError = support::WindowTest;

TEST_F(NetError, RetryPostsAgainAndCancelLetsTheQueueGoOn) {
    // With no server address every post fails.
    NetManager::Instance().PushSendNetData(NetWorkCMD::GET_USER_INFO, {});
    Play();
    Shot("net_error");
    const Ref<Node> firstBox = At("NetErrorWindow");

    Tap("btnOK");
    Play();
    // The handle turns false once its node is gone, so the retry has closed the first box, while
    // the command is still being sent.
    EXPECT_FALSE(firstBox);
    EXPECT_TRUE(NetManager::Instance().isSending);

    Tap("btnCancel");
    Play();
    EXPECT_FALSE(IsShown("NetErrorWindow"));
    EXPECT_FALSE(NetManager::Instance().isSending);
    support::TakeErrors();
}

TEST_F(NetError, BlamesTheConnectionOnlyForAFailureOnTheWayToTheServer) {
    const support::LoopbackServer failing{[](const auto&, auto& response) { response.status = 500; }};
    // Each address fails at a later stage than the one before: none set, no scheme, nobody
    // listening on port 1, and last a server that does answer, but with status 500.
    const std::pair<std::string, std::string> cases[] = {{"", "NET_NO_SERVER"},
                                                         {"game.example.org", "NET_BAD_SERVER_ADDRESS"},
                                                         {"http://127.0.0.1:1/", "NET_CONNECT_FUAILED"},
                                                         {failing.Url("/game"), "NET_BAD_REPLY"}};
    for (const auto& [address, key] : cases) {
        NetManager::Instance().HTTP_CMD_URL = address;
        NetManager::Instance().PushSendNetData(NetWorkCMD::GET_USER_INFO, {});
        // As the driver does: the frames wait for the request in flight.
        for (int frame = 0; frame < 30; ++frame) {
            engine::WaitForHttpRequests(engine::kHttpDeadlineSeconds);
            Play(engine::Time::kFixedStep);
        }
        EXPECT_EQ(Text("labMessage"), TextOf(key)) << address;
        // Cancelling drops the failed command, so the next address is tried by its own post and
        // not behind this one.
        Tap("btnCancel");
        Play();
    }
    support::TakeErrors();
}

}  // namespace
}  // namespace nightreap
