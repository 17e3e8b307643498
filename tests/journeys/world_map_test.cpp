/*
 * Plays the campaign screens through the interface: buttons are tapped while texts, windows and
 * the player's values are checked. Each test stages its save before it goes home, so that the game
 * starts from the staged numbers. The shared helper leads to the first city; from there the tests
 * cover awards, buying a prop, energy, windows laid over the map and the change of day.
 */
#include "engine/core/time.hpp"
#include "game/data/state/map_manager.hpp"
#include "journeys/progress_journey.hpp"

namespace nightreap {
namespace {

class Campaign : public ProgressJourney {
protected:
    void OpenFirstCity() {
        GoHome();
        Visit("ditu01");
        Wait(1);
        Snap("map");
        Tap("city1");
        Wait(1);
    }
};

TEST_F(Campaign, AStarAwardIsClaimedOnce) {
    support::StageSave({.level = 6, .gold = 0, .clearedUpTo = 102});
    OpenFirstCity();
    Snap("city");
    // The notice is lit while an award waits to be claimed; the end of the test expects it gone.
    EXPECT_TRUE(IsShown("top/btnAward/notice"));
    Tap("top/btnAward");
    Wait(1);
    Snap("awards");
    // Three stars on each of three difficulties for every map of the city; two maps won with all three.
    const auto maps = MapManager::Instance().GetCityVOById(1)->maps.size();
    EXPECT_EQ(Text("labProg"), fmt::format("6/{}", 9 * maps));
    Tap("FubenAwardItem[1]/btnAward");
    Tap("FubenAwardItem[0]/WeaponItem[1]");
    Await("WeaponTip");
    Wait(1);
    Snap("tip");
    Dismiss("WeaponTip");

    Tap("FubenAwardItem[0]/btnAward");
    Dismiss("GetGoodsWin");
    // The save starts with no gold, so the exact sum also covers whatever the earlier tap on the
    // second row's button did.
    EXPECT_EQ(Player().gold, 500);
    EXPECT_EQ(Held(23001), 1);
    EXPECT_EQ(Text("FubenAwardItem[0]/labStar"), "X8");
    Tap("FuBenAwardWindow/closeBtn");
    EXPECT_FALSE(IsShown("top/btnAward/notice"));
}

TEST_F(Campaign, APropIsBoughtOnTheSpotWhileTheGoldLasts) {
    support::StageSave({.gold = 250});
    OpenFirstCity();
    Tap("MapInfo/btnStart");
    Order("DaoJuListItem[1]/btnBuy");
    EXPECT_EQ(Text("DaoJuListItem[1]/labNum"), "3");
    EXPECT_EQ(Player().gold, 50);
    // The first purchase took 250 down to 50, so the price is 200 and the rest cannot pay for a
    // second.
    ExpectRefusal("DaoJuListItem[1]/btnBuy", "GOLD_NOT_ENOUGH");
    EXPECT_TRUE(CanTap("Other/btnStart") && CanTap("SelectFriendWindow/closeBtn"));
}

TEST_F(Campaign, TooLittleEnergyRefusesTheEntry) {
    // Map 101 costs 5 energy, as the next test asserts, so 2 is too little.
    support::StageSave({.energy = 2});
    OpenFirstCity();
    Tap("MapInfo/btnStart");
    Tap("Other/btnStart");
    Wait(0.5f);
    Snap("refused");
    ExpectTip("ENERGY_NOT_ENOUGH");

    Tap("SelectFriendWindow/closeBtn");
    Tap("FuBenWindow/closeBtn");
    Tap("WorldMap/closeBtn");
    // Opening the map again after its windows are closed shows that the refused entry left nothing
    // in the way.
    Visit("ditu01");
    Await("WorldMap");
}

TEST_F(Campaign, AFightIsPaidFromThePointsThatCameBackAtHome) {
    support::StageSave({.energy = 4});
    GoHome();
    const int cost = MapManager::Instance().GeMapVOById(1, 101)->energy1;
    // EnergyTime() counts in minutes, while the clock is moved in seconds.
    const int perPoint = MapManager::Instance().EnergyTime() * 60;
    ASSERT_EQ(cost, 5);
    // The point comes back half before a restart and half after it.
    MoveWallClock(perPoint / 2);
    Wait(1);
    ComeBackLater();
    // Halving rounds down, so the extra second makes sure that both moves together reach a whole
    // point: for 300 seconds they are 150 and 151.
    MoveWallClock(perPoint / 2 + 1);
    Wait(2);
    // The 4 staged points and the 1 that came back are exactly the price, which is why the fight
    // leaves 0.
    EXPECT_EQ(Player().energy, cost);

    Visit("ditu01");
    Tap("city1");
    EXPECT_EQ(Text("MapInfo/labPower"), fmt::format("{}/{}", cost, Player().max_energy));
    Tap("MapInfo/btnStart");
    Order("Other/btnStart");
    Await("ControlPanelWindow");
    EXPECT_EQ(Player().energy, 0);
}

TEST_F(Campaign, TheShopAndTheUpgradesOpenOverTheMap) {
    support::StageSave({.level = 6});
    OpenFirstCity();
    for (const char* button : {"btnUpEquip", "btnUpSkill"}) {
        Tap(button);
        Wait(1);
        Snap(button);
        // The opened window covers the start button, and Back() has to close it before the next
        // button can be tapped.
        EXPECT_FALSE(CanTap("MapInfo/btnStart"));
        Back();
    }
    Tap("FuBenWindow/closeBtn");
    Tap("WorldMap/btnShop");
    Tap("ShopWindow/btn1");
    Back();
    Tap("city9999");
    Wait(1);
    Snap("outskirts");
    EXPECT_FALSE(IsShown("top/btnAward"));
    EXPECT_EQ(Find("FuBenWindow/content")->ChildCount(), 1);
}

TEST_F(Campaign, TheOutskirtsListedOverMidnightTurnToTheNewWeekdaysMaps) {
    support::StageSave({.level = 6});
    // Reads the isShow flags afresh at each call, so the same lambda gives Sunday's list before
    // midnight and Monday's after it.
    const auto listed = [] {
        std::vector<int> maps;
        for (const auto& map : MapManager::Instance().GetCityVOById(9999)->maps) {
            if (map->isShow) maps.push_back(map->id);
        }
        return maps;
    };
    MoveWallClock({2026, 3, 15, 23, 59, 30});
    GoHome();
    Visit("ditu01");
    Tap("city9999");
    const std::vector<int> sunday = listed();
    ASSERT_FALSE(sunday.empty());
    Await(fmt::format("content/{}", sunday.front()));

    MoveWallClock({2026, 3, 16, 0, 0, 30});
    // The running game has to notice the new day first, hence a wait with a limit and not a direct
    // comparison.
    ASSERT_TRUE(WaitUntil([&] { return listed() != sunday; }, 5)) << "the new day's view came";
    const int monday = listed().front();
    Await(fmt::format("content/{}", monday));
    Wait(1);
    Snap("monday");
    EXPECT_FALSE(IsShown(fmt::format("content/{}", sunday.front())));
    EXPECT_EQ(Find("FuBenWindow/content")->ChildCount(), std::ssize(listed()));
    EXPECT_EQ(Text("MapInfo/labName"), MapManager::Instance().GeMapVOById(9999, monday)->name);
}

}  // namespace
}  // namespace nightreap
