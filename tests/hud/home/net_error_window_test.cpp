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

}  // namespace
}  // namespace nightreap
