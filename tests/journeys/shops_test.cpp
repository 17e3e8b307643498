/*
 * Buys, tries on and checks in by the taps a player would make, then compares currencies and goods
 * held with what they were before. Each test stages its save before GoHome(), and those about days
 * move the wall clock too. Many taps are doubled or aimed at something already used up, to show
 * that nothing is paid for or handed out twice.
 */
#include "engine/core/time.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "game/data/state/shop_manager.hpp"
#include "journeys/progress_journey.hpp"

namespace nightreap {
namespace {

constexpr int kAmmoBox = 50095;
constexpr int kDrawTicket = 10006;
constexpr int kLimitedJacket = 21003;

using Shops = ProgressJourney;

TEST_F(Shops, EachTabSellsForItsOwnCurrencyAndWithinTheLimit) {
    // More of each currency than one purchase takes, so the remainder shows the price: 25 honour,
    // 80 gold and 200 cash.
    support::StageSave({.level = 5, .gold = 100, .cash = 500, .honour = 30});
    GoHome();
    const int ammo = Held(kAmmoBox);
    const int tickets = Held(kDrawTicket);
    Tap("HomeInfoWindow/btnShop");
    Tap("11/btnBuy");
    Wait(1);
    Snap("honour");
    EXPECT_EQ(Player().honour, 5);
    EXPECT_EQ(Held(kDrawTicket), tickets + 1);

    Tap("ShopWindow/btn1");
    Tap("2/btnBuy");
    Wait(3);
    Snap("gold");
    EXPECT_EQ(Player().gold, 20);
    EXPECT_EQ(Held(kAmmoBox), ammo + 1);

    Tap("ShopWindow/btn3");
    // Offer 28 lies further along the list and has to be scrolled into reach before its button has
    // a point to tap.
    for (int swipe = 0; swipe < 3; ++swipe) DragFrom({900, 100}, {0, 400}, 0.5f);
    Wait(1);
    Snap("cash");
    // Both taps are on their way before the first is answered.
    const Vec2 buy = PointOn("28/btnBuy");
    TapAt(buy);
    TapAt(buy);
    Wait(1);
    // Two purchases would have left 100. The one allowed uses up the limit, and the offer leaves
    // the list.
    EXPECT_EQ(Player().cash, 300);
    EXPECT_EQ(Held(kLimitedJacket), 1);
    EXPECT_FALSE(IsShown("ShopWindow/28"));
}

TEST_F(Shops, TwoFingersOnBuyBuyOnceInTheGameAndInTheSave) {
    support::StageSave({.level = 5, .honour = 60});
    GoHome();
    // 60 honour would pay for two tickets at 25 each and leave 10, so 35 left means that one was
    // bought, not that the money ran out.
    const std::pair once(35, Held(kDrawTicket) + 1);
    Tap("HomeInfoWindow/btnShop");
    TapWithTwoFingers("11/btnBuy");
    // The first pass looks at the running game; the restart at the end of the loop body makes the
    // second look at what was loaded from the save.
    for (const char* when : {"game", "save"}) {
        Wait(1);
        Snap(when);
        EXPECT_EQ(std::pair(Player().honour, Held(kDrawTicket)), once) << when;
        Quit();
        GoHome();
    }
}

TEST_F(Shops, TooLittleMoneyBuysNothingAndLeadsToTheCashOffers) {
    support::StageSave({.level = 5, .cash = 10});
    GoHome();
    Tap("HomeInfoWindow/btnShop");
    Tap("ShopWindow/btnCash");
    Await("CashShopWindow");
    Wait(1);
    Snap("offers");
    EXPECT_EQ(Text("CashShopItem[1]/labPrice"), "$4.99");
    EXPECT_TRUE(IsShown("CashShopItem[1]/labRecommand"));
    EXPECT_FALSE(IsShown("CashShopItem[0]/labRecommand"));

    // Nothing can be bought with money here, and a tap on an offer says so.
    Tap("CashShopItem[1]");
    Await("AlertWin");
    Wait(0.5f);
    Snap("no-store");
    EXPECT_EQ(Text("AlertWin/Messsage"), TextOf("CASHSHOP_NO_STORE"));
    Tap("AlertWin/OkBtn");
    AwaitGone("AlertWin");
    EXPECT_EQ(Player().cash, 10);

    Back();
    Tap("ShopWindow/btn3");
    ExpectRefusal("5/btnBuy", "CASH_NOT_ENOUGH");
    EXPECT_EQ(Held(50098), 0);
}

TEST_F(Shops, TryingOnAnOutfitIsUndoneAtClose) {
    constexpr int kOutfit = 30002;
    support::StageSave({.level = 5});
    // Put in place before GoHome(), so that the shop opens with this one outfit as its whole
    // offer.
    OrderedMap<int, Shared<ShopGoodsVo>> offers;
    offers.Set(1, Make<ShopGoodsVo>(ShopGoodsVo{.id = 1, .goods_id = kOutfit, .star = 1, .honour = 50}));
    UseTable("shop", offers);
    GoHome();
    const int worn = Player().Cloth();
    Tap("HomeInfoWindow/btnShop");
    Tap("ShopWindow/btnTry");
    Wait(1);
    Snap("outfit");
    EXPECT_EQ(Player().Cloth(), kOutfit);
    Back();
    EXPECT_EQ(Player().Cloth(), worn);
}

TEST_F(Shops, CheckInPaysOnceADayAndDoubleForAnAdvert) {
    support::StageSave({.level = 5, .gold = 0});
    // Makes the calendar come up by itself at home; without it a test opens the calendar with
    // btnDialyCheck.
    offerCheckIn = true;
    GoHome();
    Await("DialyCheckWindow");
    Wait(1);
    Snap("calendar");
    EXPECT_EQ(Text("DialyCheckWindow/labTip"), "March\nDays claimed: [ffd56a]0[-]");
    Tap("btncheckInAD");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Player().gold, 1000);
    Tap("DialyCheckWindow/closeBtn");

    Tap("HomeInfoWindow/btnDialyCheck");
    Wait(1);
    Snap("taken");
    // The day is claimed, so neither the next cell nor the button may give anything more.
    Tap("DialyCheckItem[1]");
    TapAt(PointOn("btncheckIn"));
    Wait(1);
    EXPECT_FALSE(IsShown("GetGoodsWin"));

    const int steel = Held(11001);
    Quit();
    MoveWallClock(24 * 3600);
    GoHome();
    // Cells count from 0 and yesterday's claim took the first, so this is the one due now. Two
    // quick taps must still pay its 4 steel once.
    const Vec2 today = PointOn("DialyCheckItem[1]");
    TapAt(today);
    TapAt(today);
    Wait(1);
    EXPECT_EQ(Held(11001), steel + 4);
}

TEST_F(Shops, ACalendarOpenWhileTheClockIsSetBackOntoAClaimedDayOffersNothingToTake) {
    support::StageSave({.level = 5, .gold = 0});
    // Looks the sprite up afresh at each call, so the waits below see what the open window
    // changes.
    const auto spriteOf = [&](const char* path) { return Await(path).Get<ui::Sprite>()->spriteName(); };
    MoveWallClock({2026, 3, 15, 12});
    GoHome();
    Tap("HomeInfoWindow/btnDialyCheck");
    Tap("btncheckIn");
    Dismiss("GetGoodsWin");
    const int gold = Player().gold;
    MoveWallClock({2026, 3, 16, 12});
    // Cells go by the number of claims, not by the date: the claim on the 15th took cell 0, so
    // cell 1 comes up on the 16th, marked by this sprite.
    ASSERT_TRUE(WaitUntil([&] { return spriteOf("DialyCheckItem[1]/bgSprite") == "registeritk02"; }, 5));
    EXPECT_NE(spriteOf("btncheckIn/Background"), "button_off");

    // Back onto the day already claimed, with the window left open: it has five seconds to notice
    // by itself.
    MoveWallClock({2026, 3, 15, 12, 30});
    ASSERT_TRUE(WaitUntil([&] { return spriteOf("DialyCheckItem[1]/bgSprite") != "registeritk02"; }, 5))
        << "the calendar is the 15th's again";
    Wait(1);
    Snap("set-back");
    EXPECT_EQ(spriteOf("btncheckIn/Background"), "button_off");
    EXPECT_EQ(spriteOf("btncheckInAD/Background"), "button_off");
    TapAt(PointOn("btncheckIn"));
    Wait(1);
    EXPECT_FALSE(IsShown("GetGoodsWin"));
    EXPECT_EQ(Player().gold, gold);
}

TEST_F(Shops, ACalendarLeftOpenOverTheYearsEndOffersJanuaryAndNextDecemberHasEveryDay) {
    support::StageSave({.level = 5, .gold = 0});
    offerCheckIn = true;
    // Half a minute before midnight, so that the window is open in the old year when the clock
    // moves into the new one.
    MoveWallClock({2026, 12, 31, 23, 59, 30});
    GoHome();
    Await("DialyCheckWindow");
    EXPECT_EQ(Text("DialyCheckWindow/labTip"), "December\nDays claimed: [ffd56a]0[-]");
    MoveWallClock({2027, 1, 1, 0, 0, 30});
    EXPECT_TRUE(WaitUntil([&] { return Text("DialyCheckWindow/labTip") == "January\nDays claimed: [ffd56a]0[-]"; }, 5))
        << "the cells are of the new month";
    Tap("btncheckIn");
    Dismiss("GetGoodsWin");
    Snap("after-midnight");
    const int reward = Player().gold;
    // With a reward of 0 the doubled amount at the end would match even if nothing had been paid.
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Text("DialyCheckWindow/labTip"), "January\nDays claimed: [ffd56a]1[-]");
    EXPECT_TRUE(IsShown("DialyCheckItem[0]/btnChecked")) << "January's first day is taken";
    TapAt(PointOn("btncheckIn"));
    Wait(1);
    EXPECT_FALSE(IsShown("GetGoodsWin")) << "today's check-in is made";
    Tap("DialyCheckWindow/closeBtn");

    Quit();
    MoveWallClock({2027, 12, 1, 12});
    GoHome();
    Await("DialyCheckWindow");
    Wait(1);
    Snap("next-december");
    // January's claim does not carry over: the count starts from 0 again, and the first cell pays
    // once more.
    EXPECT_EQ(Text("DialyCheckWindow/labTip"), "December\nDays claimed: [ffd56a]0[-]");
    Tap("btncheckIn");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Player().gold, 2 * reward) << "the 1st pays as January's did";
}

}  // namespace
}  // namespace nightreap
