#include "engine/io/settings.hpp"
#include "game/data/local_data_manager.hpp"
#include "hud/core/habits/captions.hpp"
#include "net/net_manager.hpp"
#include "support/dripping_server.hpp"
#include "support/journey.hpp"

namespace nightreap {
namespace {

using namespace std::chrono_literals;

/// The game against a server that sends a byte every four seconds, and would end a reply only after a minute.
class SlowServer : public support::Journey {
protected:
    /// In place of the shipped deadline, to keep the journey short: longer than a byte takes, far shorter than a reply.
    static constexpr auto kDeadline = 5s;

    SlowServer() {
        engine::settings::SetString(LocalDataManager::HOME_URL, server.Url());
        engine::settings::Save();
    }

    void GoHomeWithTheDeadline() {
        Start();
        NetManager::Instance().timeoutSeconds = std::chrono::duration<float>(kDeadline).count();
        Await("StartWindow");
        Tap("StartWindow/satrtGameBtn");
        Await("MainInfoWindow");
        AwaitGone("SceneLoadingWnd");
    }

    support::DrippingServer server{4s, 15};
};

TEST_F(SlowServer, EachRequestEndsInTimeAndTheNetworkErrorLeadsBackToPlay) {
    support::StageSave({.level = 6});
    GoHomeWithTheDeadline();
    EXPECT_FALSE(IsShown("NetErrorWindow"));

    WaitUntil([] { return NetManager::Instance().IsIdle(); });
    PanTo("beizi01");
    const size_t before = server.Arrivals().size();
    Tap("beizi01");
    Await("NetErrorWindow");
    const std::vector<support::DrippingServer::Arrival> arrivals = server.Arrivals();
    ASSERT_GT(arrivals.size(), before);
    EXPECT_LT(support::DrippingServer::Clock::now() - arrivals.back().at, kDeadline + 1s);
    EXPECT_EQ(Text("NetErrorWindow/labMessage"), TextOf("NET_CONNECT_FUAILED"));
    Wait(1);
    Snap("error");

    Tap("NetErrorWindow/btnCancel");
    Wait(1);
    Snap("cancelled");
    Tap("MainInfoWindow/btnBack");
    AwaitGone("FriendWindow");
    Visit("ditu01");
    Tap("city1");
    Tap("MapInfo/btnStart");
    Tap("Other/btnStart");
    Await("Joystick");
    Wait(2);
    Snap("fight");
}

}  // namespace
}  // namespace nightreap
