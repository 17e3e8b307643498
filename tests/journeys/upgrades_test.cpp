/*
 * Works through the upgrades an item can get: strengthening, polishing, stars and composing, and
 * the manual that raises the player. A scenario reads a price or a preview from a label, orders
 * the upgrade, and compares the balance, the gun's record and the labels with it. Order waits for
 * the answer, so the checks after it see the result, while the further waits are for effects and
 * snapshots. Stock that a new save already holds counts too: it comes with 4 scrap steel, on top
 * of what is staged.
 */
#include "journeys/progress_journey.hpp"

namespace nightreap {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kScrapSteel = 11001;
constexpr int kForgedSteel = 11002;
constexpr int kPaste = 14001;
constexpr int kStarCore = 14002;
constexpr int kManual = 50098;

using Upgrades = ProgressJourney;

// The gold button adds one level and the cash button goes on to the player's level, here 6. The
// next try opens the window for raising the player and takes no gold.
TEST_F(Upgrades, StrengtheningCostsWhatIsShownAndStopsAtThePlayersLevel) {
    support::StageSave(
        {.level = 6, .gold = 5000, .cash = 500, .items = {{40100, 3}, {21002, 2}, {43101, 4}, {40300, 5}}});
    GoHome();
    Visit("daojuxiangzi");
    Await("WeaponListItem/notice");
    Wait(0.5f);
    Snap("choice");
    Tap("EquipInfoPanel/btnStrengthen");
    Wait(0.5f);
    ExpectTitle("StrengthenWindow");
    Snap("strengthen");

    const int attack = Gun().attack;
    // The balance expected after the order, worked out beforehand because the label may show the
    // next price once the order is answered.
    const int gold = Player().gold - Number("StrengthenWindow/labUGold1");
    Order("StrengthenWindow/btnStreng1");
    Wait(1);
    Snap("flash");
    Wait(1.2f);
    Snap("gains");
    ExpectTip("strength_succes");
    EXPECT_EQ(Player().gold, gold);
    EXPECT_GT(Gun().attack, attack);
    // Held against needed: one of the 4 scrap steel is used, and 3 remain for the next level,
    // which needs 1.
    EXPECT_EQ(Text("StrengthenWindow/txtItem1"), "3/1");

    const int cash = Player().cash - Number("StrengthenWindow/labCash");
    Order("StrengthenWindow/btnStreng2");
    Wait(2);
    EXPECT_EQ(Player().cash, cash);
    EXPECT_THAT(Text("StrengthenWindow/txtTitle"), HasSubstr("+6"));

    Order("StrengthenWindow/btnStreng1");
    Wait(0.5f);
    Snap("level-too-low");
    Tap("UseDaoJuWin/closeBtn");
    EXPECT_EQ(Player().gold, gold);

    Tap("StrengthenWindow/btnGetMaterial");
    Await("BagBgWindow/decomTitle");
    Back();
    ExpectTitle("StrengthenWindow");
    Back();
    ExpectTitle("SelEquipStrenWindow");
    EXPECT_EQ(Text("WeaponListItem/labStrenNum"), "6");
    // A gun at the player's level can't be strengthened further, so its row loses the dot it had
    // at the start.
    EXPECT_FALSE(IsShown("WeaponListItem[0]/notice"));

    ComeBackLater();
    EXPECT_EQ(Gun().stren_num, 6);
}

// Goes round the four workplaces with too little of everything. The checks at the end cover them
// all: the 4 scrap steel are still there, and the gun has no strengthening, no polish and one
// star.
TEST_F(Upgrades, WhatCannotBePaidIsRefusedAndCostsNothing) {
    support::StageSave({.level = 10, .gold = 1, .cash = 1});
    GoHome();
    OpenStrengthening();
    ExpectRefusal("StrengthenWindow/btnStreng1", "GOLD_NOT_ENOUGH");
    ExpectRefusal("StrengthenWindow/btnStreng2", "CASH_NOT_ENOUGH");
    Back();
    Back();

    Visit("gongzuotai01");
    ExpectRefusal("EquipPolishWindow/btnTrain", "POLISH_GOODS_ERROR2");
    ExpectRefusal("EquipPolishWindow/btnCTrain", "CASH_NOT_ENOUGH");
    Back();

    Visit("jiazi01");
    Tap("EquipInfoPanel/btnEquip");
    ExpectRefusal("MaterialWindow/btnCompose", "GOLD_NOT_ENOUGH");
    Back();

    OpenStarUp();
    ExpectRefusal("UpStarWindow/btnOK", "GOODS_UPSTAR_NOT_ENOUGH");
    EXPECT_EQ(Held(kScrapSteel), 4);
    EXPECT_EQ(std::tuple(Gun().stren_num, Gun().polish_num, Gun().star), std::tuple(0, 0, 1));
}

TEST_F(Upgrades, AnItemAtTheHighestLevelIsNotTakenToTheWorkbench) {
    support::StageSave({.level = 100, .cash = 100000});
    GoHome();
    OpenStrengthening();
    // At player level 100 one cash order reaches the highest level. The button in the window then
    // refuses, and so does the one in the list, without opening the window.
    Order("StrengthenWindow/btnStreng2");
    Wait(2);
    ExpectRefusal("StrengthenWindow/btnStreng2", "GOODS_STREN_ERROR4");
    Back();
    ExpectRefusal("EquipInfoPanel/btnStrengthen", "REACH_MAX_STRAN_LEVEL");
    EXPECT_FALSE(IsShown("StrengthenWindow"));
}

TEST_F(Upgrades, StarsAreAddedAsPreviewedUpToFive) {
    support::StageSave({.items = {{40100, 3, 1, true}, {kStarCore, 1, 30}}});
    GoHome();
    OpenStarUp();
    Wait(0.5f);
    ExpectTitle("UpStarWindow");
    Snap("star");
    // The preview must be read first, as it moves on to the next star after the order.
    const int attack = Number("UpStarWindow/property1/labNewValue");
    Order("UpStarWindow/btnOK");
    EXPECT_NEAR(Gun().attack, attack, 1);
    // The fourth star cost 6 of the 30 cores, which leaves 24, and the fifth will cost 8.
    EXPECT_EQ(Text("UpStarWindow/labmaterialNum"), "24/8");

    // The second tap of a double one is held until the fifth star is seen; a later one finds the gun at its cap.
    DoubleTap("UpStarWindow/btnOK");
    ExpectTip("GOODS_UPSTAR_SUCCESS");
    Wait(0.5f);
    ExpectRefusal("UpStarWindow/btnOK", "IS_TOP_STAR");
    EXPECT_TRUE(IsShown("UpStarWindow/before/star5"));
    Back();
    ExpectTitle("BagBgWindow");

    ComeBackLater();
    EXPECT_EQ(Gun().star, 5);
    // 30 - 6 - 8 = 16: the refused try at five stars took nothing.
    EXPECT_EQ(Held(kStarCore), 16);
}

// Makes two rolls and keeps only the first, so the restart must bring back the first and drop the
// second.
TEST_F(Upgrades, APolishCountsOnlyOnceItIsKept) {
    support::StageSave({.level = 10, .cash = 100, .items = {{40100, 5, 1, true}, {21002, 2}, {43101}, {kPaste, 1, 4}}});
    GoHome();
    Visit("gongzuotai01");
    Wait(0.5f);
    ExpectTitle("EquipPolishWindow");
    Snap("unpolished");
    // The text of an unpolished gun, kept to tell later whether a field holds a roll.
    const std::string none = Text("EquipPolishWindow/labNowMsg");
    EXPECT_THAT(Tree("EquipPolishWindow/ListContent"), Not(HasSubstr("Ring Sight")));

    Order("EquipPolishWindow/btnTrain");
    // A roll takes 3 paste: of the 4 staged, 1 is left.
    EXPECT_EQ(Text("EquipPolishWindow/labUGold"), "1/3");
    EXPECT_EQ(Text("EquipPolishWindow/labNowMsg"), none);
    const std::string roll = Text("EquipPolishWindow/labNewMsg");
    // Keeps the roll: the field for the new one empties here, and the text turns up as the current
    // polish after the restart.
    Order("EquipPolishWindow/btnReSet");
    EXPECT_EQ(Text("EquipPolishWindow/labNewMsg"), none);

    const int cash = 100 - Number("EquipPolishWindow/labUCash");
    Order("EquipPolishWindow/btnCTrain");
    EXPECT_EQ(Player().cash, cash);
    Snap("rolled");

    ComeBackLater();
    Visit("gongzuotai01");
    Await("EquipPolishWindow/labNowMsg");
    EXPECT_EQ(Text("EquipPolishWindow/labNowMsg"), roll);
    // Without this, the check above would also pass if rolling had never changed the text.
    EXPECT_NE(roll, none);
}

// Uses up one stack by composing and the next by selling, to see the panel move on to what is left
// and vanish when the tab is empty.
TEST_F(Upgrades, AStackThatIsComposedOrSoldAwayGivesWayToTheNextMaterial) {
    support::StageSave({.level = 5, .gold = 1000, .items = {{kScrapSteel, 1, 8}, {13001, 1, 5}}});
    GoHome();
    Visit("jiazi01");
    Wait(0.5f);
    ExpectTitle("MaterialWindow");
    Snap("materials");
    Tap("EquipInfoPanel/btnEquip");
    Order("MaterialWindow/btnCompose");
    // 4 + 8 = 12 scrap steel, and composing one forged steel takes 4.
    EXPECT_EQ(Text("MaterialWindow/goods/labNum"), "8");
    // Three taps, but the 8 that remain are enough for 8 / 4 = 2, where the number must stop.
    for (int times = 0; times < 3; ++times) Tap("MaterialWindow/btnRight");
    EXPECT_EQ(Text("MaterialWindow/labNUm"), "2");
    Snap("compose");

    Order("MaterialWindow/btnCompose");
    // Three compositions in all: 12 - 3 × 4 = 0 scrap steel, 3 forged steel, and 1000 - 3 × 50 =
    // 850 gold.
    EXPECT_EQ(std::tuple(Held(kScrapSteel), Held(kForgedSteel), Player().gold), std::tuple(0, 3, 850));
    EXPECT_THAT(Text("EquipInfoPanel/txtName"), HasSubstr("Forged Steel"));

    for (int left = 3; left > 0; --left) {
        // A stack of more than one asks for a number first, and confirming it sells one. The last
        // piece is sold straight from the panel, so it must not wait for that window.
        if (left > 1) Tap("EquipInfoPanel/btnParts");
        Order(left > 1 ? "InPutNumWin/OkBtn" : "EquipInfoPanel/btnParts");
    }
    EXPECT_EQ(Player().gold, 850 + 3 * 40);
    EXPECT_FALSE(IsShown("EquipInfoPanel") || IsShown("ComposeContent"));
    Snap("empty");

    Tap("MaterialWindow/btn3");
    Tap("MaterialWindow/WeaponItem");
    EXPECT_THAT(Text("EquipInfoPanel/txtName"), HasSubstr("Canvas"));
}

TEST_F(Upgrades, EachTabOfMaterialsShowsAndActsOnlyOnItsOwn) {
    constexpr int kLooseGears = 12001;
    support::StageSave({.level = 5, .gold = 1000, .items = {{kScrapSteel, 1, 8}, {kLooseGears, 1, 5}}});
    GoHome();
    const int steel = Held(kScrapSteel);
    Visit("jiazi01");
    // Opens the composing panel on the first tab, so that its absence after the change of tab
    // means it was closed.
    Tap("EquipInfoPanel/btnEquip");
    Await("MaterialWindow/btnCompose");

    Tap("MaterialWindow/btn2");
    Wait(0.5f);
    Snap("parts");
    EXPECT_FALSE(IsShown("ComposeContent"));
    EXPECT_THAT(Text("EquipInfoPanel/txtName"), HasSubstr("Loose Gears"));
    Tap("EquipInfoPanel/btnEquip");
    EXPECT_EQ(Text("MaterialWindow/goods/labName"), "Loose Gears");
    Order("MaterialWindow/btnCompose");
    // Of the 5 gears 4 are used and 1 stays, with one piece of the next grade made. The steel is
    // unchanged, so the order acted on this tab's item and not on the one chosen before.
    EXPECT_EQ(std::tuple(Held(kScrapSteel), Held(kLooseGears), Held(kLooseGears + 1)), std::tuple(steel, 1, 1));

    // A tab with nothing to list shows nothing that a button could act on.
    Tap("MaterialWindow/btn3");
    Wait(0.5f);
    Snap("armour-none");
    EXPECT_FALSE(IsShown("EquipInfoPanel") || IsShown("ComposeContent"));
    Tap("MaterialWindow/btn1");
    EXPECT_THAT(Text("EquipInfoPanel/txtName"), HasSubstr("Scrap Steel"));
}

TEST_F(Upgrades, AManualThatWasBoughtOnTheSpotRaisesTheLevel) {
    support::StageSave({.gold = 50000, .cash = 500});
    GoHome();
    Visit("shubao01");
    Tap("BagBgWindow/btnUpLevel");
    // The save holds no manual, so the first try is refused and the purchase has to supply the one
    // that is used below.
    ExpectRefusal("UseDaoJuWin/btnOK", "UPGRADE_NOT_ENOUGH");
    Order("UseDaoJuWin/btnBuy");
    Wait(3);
    EXPECT_EQ(Text("UseDaoJuWin/labNum"), "1");
    Snap("manual");

    Order("UseDaoJuWin/btnOK");
    Tap("PlayerLevelUpWin/btnOK");
    EXPECT_GT(Player().level, 1);
    // One was bought and one was read, which leaves none.
    EXPECT_EQ(Held(kManual), 0);
    EXPECT_THAT(Text("UseDaoJuWin/labLevel"), HasSubstr(std::to_string(Player().level)));
}

}  // namespace
}  // namespace nightreap
