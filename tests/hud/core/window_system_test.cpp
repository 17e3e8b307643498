/*
 * Tests how windows cover one another, enter, close and listen to replies. Most tests open fixture
 * windows, play some time and then ask IsShown and CanTap, because a window can be visible and
 * still be blocked by one above it. Timed behaviour is checked shortly before and shortly after
 * its limit. PriceWindow covers the subscription that a window makes when it starts and that has
 * to end when it closes.
 */
#include "engine/core/time.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/net_manager.hpp"
#include "support/engine_test.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using WindowSystem = support::WindowTest;

TEST_F(WindowSystem, OnlyTheTopModalWindowShowsAndClosingRestoresWhatWasUnderIt) {
    Open<BaseWindow>("fixture/Plain");
    CurrentScene()->WinDic.Set("MainInfoWindow", HUDManager::Instance().ShowWindow("fixture/TitleBar"));
    Open<BaseWindow>("fixture/Full");
    Play();
    EXPECT_FALSE(IsShown("plainButton"));
    EXPECT_TRUE(CanTap("closeBtn"));
    EXPECT_TRUE(CanTap("back")) << "the title bar stays in front of a full-screen window";

    BaseWindow::AlertConfirm("Sell the Rustbelt Rifle for 1,200 gold?", {});
    BaseWindow::AlertMessageTip("Your bag is full.");
    Play();
    Shot("box_and_tip");
    // The box hides the full-screen window and its title bar alike, while the tip, which is not
    // modal, stays up beside it.
    EXPECT_FALSE(IsShown("closeBtn"));
    EXPECT_FALSE(IsShown("back"));
    EXPECT_EQ(Tip(), "Your bag is full.");

    Tap("CancleBtn");
    EXPECT_TRUE(CanTap("back"));
    // Closing the box must not take the tip along; it runs out by itself in the two seconds played
    // below.
    EXPECT_EQ(Tip(), "Your bag is full.");
    Shot("full_window_and_tip");
    Tap("closeBtn");
    EXPECT_TRUE(CanTap("plainButton"));
    Play(2);
    EXPECT_EQ(Tip(), "");
}

TEST_F(WindowSystem, AModalWindowOutsideTheScenesListsStillTakesEveryTouch) {
    Open<BaseWindow>("fixture/Plain");
    // Opened through HUDManager and not the scene, so the plain window is not hidden, yet its
    // button must not react.
    HUDManager::Instance().ShowModelWindow("InPutNumWin");
    Play();
    EXPECT_TRUE(IsShown("plainButton"));
    EXPECT_FALSE(CanTap("plainButton"));
    EXPECT_TRUE(HUDManager::Instance().DelWindow("InPutNumWin"));
    // The first call already took the window out, so a repeated one reports false.
    EXPECT_FALSE(HUDManager::Instance().DelWindow("InPutNumWin"));
    Play();
    EXPECT_TRUE(CanTap("plainButton"));
}

TEST_F(WindowSystem, AMissingTemplateIsNamedAndTheGameGoesOn) {
    EXPECT_FALSE(CurrentScene()->ShowWindow("NoSuchWindow"));
    // The error has to carry the template's path, and the failed window must leave no entry in the
    // scene's list.
    EXPECT_TRUE(support::TakeError("Prefab/HUD/NoSuchWindow"));
    EXPECT_TRUE(CurrentScene()->WinDic.empty());
}

TEST_F(WindowSystem, EveryEntranceEndsOnTimeAtRest) {
    using enum ShowAnimationType;
    const std::pair<ShowAnimationType, float> entrances[] = {{LEFT_RIGHT, 0.4f}, {RIGHT_LEFT, 0.4f},
                                                             {DOWN_SHOW, 0.5f},  {UP_SHOW, 0.4f},
                                                             {ALPHA_SHOW, 0.4f}, {SCALE_SHOW, 0.4f}};
    for (const auto& [type, seconds] : entrances) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<BaseWindow> window = Open<BaseWindow>("fixture/Plain");
        window->ShowAnimationType = type;
        window->ZDepth = -20;
        // For an entrance of 0.4 seconds this looks at 0.36, when it must still run, and then at
        // 0.5, when it must be over.
        Play(seconds - 0.04f);
        EXPECT_FALSE(window->IsShowAnimationEnd);
        Play(0.14f);
        EXPECT_TRUE(window->IsShowAnimationEnd);
        // Compared exactly: the entrance has to end on its final values, not merely near them, and
        // must keep the depth set above.
        EXPECT_EQ(window->Host().LocalPosition(), Vec3(0, 0, -20));
        EXPECT_EQ(window->Host().LocalScale(), Vec3(1));
        EXPECT_EQ(ui::AlphaOf(window), 1);
    }
}

TEST_F(WindowSystem, AFlyAwayCloseStaysOnTopUntilItLandsAndTellsOnce) {
    const Ref<BaseWindow> window = Open<BaseWindow>("fixture/Full");
    int closes = 0;
    // The handler closes the window again from inside its own close event. That nested call must
    // not raise the event a second time.
    window->OnCloseEvent.Add([&] {
        ++closes;
        window->Close();
    });
    // Gives the window a node to fly to. Its closing then ends between 0.5 and 0.7 seconds, and
    // until then it stays in the list of modal windows.
    window->hiddenTr = Node::Create("Bag");
    window->Close();
    Play(0.5f);
    EXPECT_EQ(CurrentScene()->modelWinList.size(), 1u);
    EXPECT_EQ(closes, 0);
    Play(0.2f);
    EXPECT_FALSE(window);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(CurrentScene()->modelWinList.empty());
}

/// Closes itself, and its partner, on the first price it hears.
class PriceWindow final : public BaseWindow {
public:
    void OnStart() override {
        OnReply(kPriceCommand, &PriceWindow::HearPrice);
        BaseWindow::OnStart();
    }

    void HearPrice(const SCMD20004& reply) {
        // Closing comes first on purpose of the test: the members used below must still be there,
        // so the window has to outlive its running handler.
        Close();
        if (partner) partner->Close();
        prices->push_back(reply.reviveCost);
    }

    static constexpr int kPriceCommand = 20004;
    Ref<BaseWindow> partner;
    std::vector<int>* prices = nullptr;
};

TEST_F(WindowSystem, AWindowMayCloseInsideItsReplyHandlerAndAClosedOneHearsNothing) {
    // Counted before the windows exist, so the same number at the end shows that both removed
    // their listeners.
    const int listeners = NetManager::Instance().OnReceiveServerData.Count();
    std::vector<int> prices;
    auto& first = Node::Create().Add<PriceWindow>();
    auto& second = Node::Create().Add<PriceWindow>();
    first.prices = second.prices = &prices;
    first.partner = second;
    // The windows subscribe in OnStart, which has to run before the replies are delivered.
    Play();

    const auto reply = Make<SCMD20004>();
    reply->reviveCost = 25;
    Deliver(PriceWindow::kPriceCommand + 1, Make<BaseCommand>());
    Deliver(PriceWindow::kPriceCommand, reply);
    Deliver(PriceWindow::kPriceCommand, reply);
    // Three deliveries leave one price. The first has another command number, the second closes
    // both windows at the first handler that hears it, and the third finds neither listening.
    EXPECT_THAT(prices, testing::ElementsAre(25));
    EXPECT_EQ(NetManager::Instance().OnReceiveServerData.Count(), listeners);
}

TEST_F(WindowSystem, OnlyOKAnswersABoxEvenWhileTheGameIsPaused) {
    // Game time stands still at scale 0, so the box must open, answer and close without it.
    engine::Time::SetScale(0);
    int answers = 0;
    // Both buttons close the box, but a total of one answer shows that cancelling did not run the
    // callback.
    for (const char* button : {"CancleBtn", "OkBtn"}) {
        BaseWindow::AlertConfirm("Leave the fight?", [&] { ++answers; });
        Play();
        Tap(button);
        EXPECT_FALSE(IsShown("AlertWin"));
    }
    EXPECT_EQ(answers, 1);

    BaseWindow::AlertMessageBox("Saved.");
    Play();
    // A plain message leaves nothing to choose, so the one button that remains stands in the
    // middle.
    EXPECT_FALSE(IsShown("CancleBtn"));
    EXPECT_EQ(At("OkBtn").LocalPosition().x, 0);
}

TEST_F(WindowSystem, ATipBoxIsModalForThreeSeconds) {
    Open<BaseWindow>("fixture/Plain");
    CurrentScene()->AlertMessageBox("The scrapyard opens on Mondays, Wednesdays and Fridays.");
    // Just short of the limit; the 0.2 played below brings it to 3.1 seconds.
    Play(2.9f);
    Shot("tip_box");
    EXPECT_FALSE(IsShown("plainButton"));
    Play(0.2f);
    EXPECT_TRUE(CanTap("plainButton"));
}

TEST_F(WindowSystem, TheLoadingIndicatorBlocksAtOnceAndShowsItselfLater) {
    HUDManager& hud = HUDManager::Instance();
    // Hiding the indicator when it is not up is allowed and reports false.
    EXPECT_FALSE(hud.ShowLoading(false));
    Open<BaseWindow>("fixture/Plain");
    hud.ShowLoading(true, "Signing in...");
    Play(0.4f);
    EXPECT_FALSE(CanTap("plainButton"));
    // Touches are blocked from the start, but the icon appears only between 0.4 and 0.6 seconds.
    EXPECT_FALSE(IsShown("LoadingIcon"));
    Play(0.2f);
    Shot("loading");
    EXPECT_TRUE(IsShown("LoadingIcon"));

    hud.ShowLoading(false);
    // No frame is played in between: hiding must lift the block at once.
    EXPECT_TRUE(CanTap("plainButton"));
    // Shown without a text, the indicator keeps the one it had last.
    hud.ShowLoading(true);
    EXPECT_EQ(Text("LoadingWnd/Label"), "Signing in...");
    hud.ShowLoading(false);

    hud.ShowADLoading(true);
    Play();
    EXPECT_FALSE(CanTap("plainButton"));
    hud.ShowADLoading(false);
    EXPECT_TRUE(CanTap("plainButton"));
}

}  // namespace
}  // namespace nightreap
