/*
 * Checks the helpers that windows share: ranking rows, tabs, countdowns, held counts and the gate
 * for paying actions. The fixture opens a plain window for them to work in. The paying tests
 * follow one gate through NetManager: a tap, a list row or a delayed request closes it, and it
 * opens again a short settle after the reply, so the Play times between taps decide what is let
 * through.
 */
#include "game/base/records/goods_info.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/habits/countdown.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/award_commands.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

class Habits : public support::WindowTest {
protected:
    Ref<BaseWindow> window = Open<BaseWindow>("fixture/Full");
};

TEST_F(Habits, ARankingIsRebuiltWithMedalsAndItsRowsAreKnownByPlayer) {
    const std::vector<RankedPlayer> players{
        {71, "Ash", 1, 40, true}, {72, "Wren", 2, 38}, {73, "Cole", 1, 31}, {74, "Juno", 2, 7}};
    // Must outlive the rows, whose click handlers hold it by reference.
    RowSelection selection;
    Node& content = At("ListContent");
    // Building twice shows that old rows are replaced: four remain, not eight. The place starts
    // again with each pass, so the third row has the medal and the fourth a number.
    for (int pass = 0; pass < 2; ++pass) {
        int place = 0;
        const auto fill = [&](Node& row, const RankedPlayer& player) {
            ShowPlace(row, ++place);
            ShowRankedPlayer(row, player);
        };
        RebuildRows(content, "fixture/RankRow", players, fill, [&](Ref<Node> row) { selection.Pick(row); });
    }
    ASSERT_EQ(content.ChildCount(), 4);
    EXPECT_GT(content.Child(0).LocalPosition().y, content.Child(1).LocalPosition().y);
    EXPECT_EQ(ui::At<ui::Sprite>(At("73/buttons/ranknum")).spriteName(), "arenajz03");
    EXPECT_FALSE(IsShown("74/buttons/ranknum"));
    EXPECT_EQ(Text("74/buttons/labRanknum"), "4");
    EXPECT_EQ(Text("74/labLevel"), "Lv7");
    EXPECT_TRUE(IsShown("71/spVip"));
    EXPECT_FALSE(IsShown("72/spVip"));

    Play();
    Tap("71");
    Play();
    Tap("72");
    EXPECT_EQ(IdInName(selection.picked()), 72);
    // The old mark goes out at once, while the new one needs time to fade in.
    EXPECT_EQ(ui::AlphaOf(At("71/selectbg")), 0);
    Play();
    EXPECT_EQ(ui::AlphaOf(At("72/selectbg")), 1);
    Shot("ranking");

    EXPECT_EQ(ui::TextOf(AddRow(content, "fixture/RankRow"), "labLevel"), TextOf("LOADING"));
    EXPECT_THROW(AddRow(content, "NoSuchRow"), Error);
}

TEST_F(Habits, OneTabIsInFront) {
    window->InitTab({At("btn1"), At("btn2"), At("btn3")}, 114, 50);
    EXPECT_EQ(At("btn3").LocalPosition(), Vec3(230, 1, 0));
    EXPECT_TRUE(window->SwitchTab(At("btn2")));
    EXPECT_FALSE(window->SwitchTab(At("btn2")));
    for (const std::string tab : {"btn1", "btn2", "btn3"}) {
        for (const char* part : {"/selbg", "/labSel"}) EXPECT_EQ(IsShown(tab + part), tab == "btn2");
        for (const char* part : {"/Background", "/labNormal"}) EXPECT_EQ(IsShown(tab + part), tab != "btn2");
    }
}

TEST_F(Habits, ACountdownRestsWhileCoveredAndTicksLastAtItsMoment) {
    std::vector<std::string> shown;
    Countdown countdown(*window, [&] { shown.push_back(countdown.Text()); });
    countdown.Start(65);
    Play(2.5f);
    // Two ticks in 2.5 seconds. Their texts may differ by one, depending on where within a second
    // the countdown started.
    EXPECT_THAT(shown, testing::ElementsAre(testing::AnyOf("01:03", "01:04"), testing::AnyOf("01:02", "01:03")));

    shown.clear();
    // The end, 65 seconds after the start, passes while the window is covered. Back in front it
    // ticks once with 00:00 and then stops, so it measures against the moment and does not count
    // its ticks.
    window->OnBack();
    Play(70);
    EXPECT_TRUE(shown.empty());
    window->OnFront();
    Play(5);
    EXPECT_THAT(shown, testing::ElementsAre("00:00"));
}

TEST_F(Habits, AShortCountIsRedAndOnlyTheFirstStackIsHeld) {
    constexpr int kSteel = 777;
    // Two stacks of the same goods. The count stays at 3, not 53, because HeldCount stops at the
    // first.
    for (const int count : {3, 50}) {
        const auto stack = Make<GoodsInfo>();
        stack->goods_id = kSteel;
        stack->num = count;
        GoodsListManage::Instance().BackPackGoodsList.Set(count, stack);
    }
    ui::Label& label = Node::Create().Add<ui::Label>();
    EXPECT_FALSE(ShowHeldOfNeeded(label, HeldCount(kSteel), 4));
    EXPECT_EQ(label.text(), "3/4");
    EXPECT_EQ(label.color, (Color{1, 0, 0}));
    EXPECT_TRUE(ShowHeldOfNeeded(label, HeldCount(kSteel), 3));
    EXPECT_EQ(label.color, Color());
    EXPECT_EQ(HeldCount(kSteel + 1), 0);
}

TEST_F(Habits, APayingTapOrRowWaitsUntilThePlayerHasSeenWhatTheLastOneDid) {
    using namespace NetWorkCMD;
    for (const int cmd : {GET_LIBAO, GET_TUJIAN_AWARD, GET_TASK_READ}) local->replies[cmd] = "{}";
    NetManager& net = NetManager::Instance();
    int taps = 0;
    const ui::ClickHandler buy = PayingTap([&] {
        ++taps;
        net.SendData(GET_LIBAO);
    });
    const auto row = [] { return SendPaying(GET_TUJIAN_AWARD, Make<CCMD30004>(7)); };

    // A free request does not close the gate, so the first tap after it still runs. That tap's
    // request does, for a second tap and for a row alike.
    net.SendData(GET_TASK_READ);
    buy({});
    buy({});
    EXPECT_FALSE(row()) << "a row while the tap's request is out";
    EXPECT_EQ(taps, 1) << "while a free request and the tap's are out";
    // The reply has come by now, but the gate stays closed for the settle. It is open 0.5 seconds
    // after the tap.
    Play(0.2f);
    buy({});
    EXPECT_FALSE(row()) << "in the settle after the reply";
    Play(0.3f);
    EXPECT_TRUE(row());
    buy({});
    EXPECT_EQ(taps, 1) << "while the row's request is out";
    Play(0.1f);
    buy({});
    EXPECT_EQ(taps, 1) << "in the settle after the row's reply";
    Play(0.4f);
    buy({});
    EXPECT_EQ(taps, 2);
    Play();
    EXPECT_EQ(std::ranges::count(local->commands, GET_LIBAO, &support::FakeLocalServer::Command::cmd), 2);
}

TEST_F(Habits, ATapWhoseRequestGoesOutLaterHoldsPayingTapsUntilThenAndForTheSettleAfterItsReply) {
    local->replies[NetWorkCMD::GET_BOX_AWARD] = "{}";
    NetManager& net = NetManager::Instance();
    LaterPaying spin;
    int spins = 0;
    const ui::ClickHandler start = PayingTap([&] {
        ++spins;
        spin.Start();
    });

    start({});
    // Far longer than the settle, so it is the started but unsent request that holds the next tap
    // back.
    Play(1);
    start({});
    EXPECT_EQ(spins, 1) << "while what the tap started runs";
    spin.Send([&] { net.SendData(NetWorkCMD::GET_BOX_AWARD); });
    Play(0.1f);
    ASSERT_EQ(std::ranges::count(local->commands, NetWorkCMD::GET_BOX_AWARD, &support::FakeLocalServer::Command::cmd),
              1);
    start({});
    EXPECT_EQ(spins, 1) << "in the settle after the reply to the late request";
    Play(0.4f);
    start({});
    EXPECT_EQ(spins, 2);

    // Ends what the second tap started without sending anything, so no reply is waited for and the
    // gate opens at once.
    spin.End();
    EXPECT_FALSE(net.IsPaying()) << "an advert closed unwatched";
    // The temporary is destroyed at the end of this statement, and that alone has to release the
    // gate.
    LaterPaying{}.Start();
    EXPECT_FALSE(net.IsPaying()) << "one whose window is gone";
}

}  // namespace
}  // namespace nightreap
