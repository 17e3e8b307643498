#include "hud/core/habits/captions.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "support/engine_test.hpp"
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
    EXPECT_FALSE(firstBox);
    EXPECT_TRUE(NetManager::Instance().isSending);

    Tap("btnCancel");
    Play();
    EXPECT_FALSE(IsShown("NetErrorWindow"));
    EXPECT_FALSE(NetManager::Instance().isSending);
    support::TakeErrors();
}

TEST_F(NetError, SaysWhetherTheAddressIsMissingOrNamesNoWebHost) {
    const std::pair<std::string, std::string> cases[] = {{"", "NET_NO_SERVER"},
                                                         {"game.example.org", "NET_BAD_SERVER_ADDRESS"}};
    for (const auto& [address, key] : cases) {
        NetManager::Instance().HTTP_CMD_URL = address;
        NetManager::Instance().PushSendNetData(NetWorkCMD::GET_USER_INFO, {});
        Play();
        EXPECT_EQ(Text("labMessage"), TextOf(key)) << address;
        Tap("btnCancel");
        Play();
    }
    support::TakeErrors();
}

}  // namespace
}  // namespace nightreap
