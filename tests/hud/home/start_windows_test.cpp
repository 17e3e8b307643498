/*
 * Plays the two windows seen before the game proper: the server list and the opening story. The
 * tests feed them directly, add a listener to the window's delegate, and then act by taps alone. A
 * final choice or a last slide must both reach the listener and close the window.
 */
#include "hud/home/start/pian_tou_window.hpp"
#include "hud/home/start/server_list_window.hpp"
#include "support/window_test.hpp"

namespace {

using namespace nightreap;
using StartWindows = support::WindowTest;

Shared<ServerInfoVo> Server(int id, uint8_t state, int isnew) {
    return Make<ServerInfoVo>(ServerInfoVo{.id = id, .state = state, .isnew = isnew, .name = fmt::format("S{}", id)});
}

TEST_F(StartWindows, TheServerListNamesEachStateAndReportsTheChoice) {
    const auto window = Open<ServerListWindow>("ServerListWindow");
    // Servers 7 and 8 share state 2 and differ only in isnew, which wins over the state in the
    // label.
    window->all_Server_List = {Server(7, 2, 1), Server(8, 2, 0), Server(9, 1, 0)};
    window->last_Server = window->all_Server_List[2];
    int chosen = 0;
    window->OnServerSelDelegate.Add([&](Shared<ServerInfoVo> server) { chosen = server->id; });
    Play();
    Shot("server-list");
    EXPECT_EQ(Text("7/labState"), "[2dab09]新区[-]");
    EXPECT_EQ(Text("8/labState"), "[b13109]爆满[-]");
    EXPECT_EQ(Text("labLastLoginState"), "[2dab09]畅通[-]");

    Tap("itemContent/8");
    EXPECT_EQ(chosen, 8);
    EXPECT_FALSE(IsShown("ServerListWindow"));
}

TEST_F(StartWindows, TheStoryShowsOneSlideATapAndEndsAfterTheLast) {
    bool ended = false;
    Open<PianTouWindow>("PianTouWindow")->PianTouEndDelegateEvent.Add([&] { ended = true; });
    for (const char* slide : {"slide1", "slide2", "slide3"}) {
        // Each slide gets 1.2 seconds to arrive at x 0. The flag is read before the tap, so only
        // the third tap can end the story.
        Play(1.2f);
        EXPECT_EQ(At(slide).LocalPosition().x, 0);
        EXPECT_FALSE(ended);
        Shot(slide);
        Tap("PianTouWindow");
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(IsShown("PianTouWindow"));
}

}  // namespace
