/*
 * Follows items from the bag and the weapon bench into the fight and through a restart. A test
 * stages a save, goes home, visits a shop by its node name and works the windows by taps. It then
 * compares the player's numbers and the item counts, often again after ComeBackLater, which shows
 * what was really saved. Two tests also take goods out of the config table between runs, to see
 * that the rows in the save stay and that worn gear no longer counts.
 */
#include <gmock/gmock.h>

#include "battle/home/home_scene.hpp"
#include "engine/text/text.hpp"
#include "game/base/character/character.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/level_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/preview/rehandling_player.hpp"
#include "localserver/tables/table_store.hpp"
#include "progress_journey.hpp"
#include "support/proving_ground.hpp"
#include "support/staged_save.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

constexpr int kRifle = 40100, kShotgun = 40300, kSniper = 41100;
constexpr int kHat = 20002, kJacket = 21003, kBoots = 23002;
constexpr int kSight = 43102, kMuffler = 43403, kMedkit = 50096;

// Looks at both gun models, because a change of guns that left the old one visible would still
// show the shotgun.
bool HoldsShotgun(const Node& character) {
    const auto holds = [&](int kind) { return character.At(RoleUtils::GunPath(kind)).IsActive(); };
    return holds(GoodsType::SUB_TYPE_101) && !holds(GoodsType::SUB_TYPE_100);
}

class BagJourney : public ProgressJourney {
protected:
    /// Taps the first cell below that node that shows those goods.
    void TapGoods(std::string_view holder, int goodsId) {
        // Cells without an item are skipped, then the first match is tapped after a short wait. If
        // nothing matches, FAIL leaves only this helper: the failure is recorded and the test runs
        // on.
        for (const Ref<WeaponItem>& cell : Await(holder).GetAllInTree<WeaponItem>()) {
            if (!cell->equipVO || cell->equipVO->basicId != goodsId) continue;
            Wait(0.3f);
            return TapAt(ui::ScreenPointOf(cell).value());
        }
        FAIL() << "No cell of " << holder << " shows " << goodsId;
    }

    void TapAndWait(std::string_view path) {
        Tap(path);
        Wait(0.5f);
    }
};

TEST_F(BagJourney, TabsAndPagesLeadToATipForEveryKindOfItem) {
    support::StagedSave save{.level = 12, .vip = 1, .items = {{kHat, 2}, {kSight, 3}, {kJacket, 4, 1, true}}};
    // Adds guns from 40000 to 41100 in steps of 100, starting over at the thirteenth, with 1 to 5
    // stars in turn. For i = 13 that is 40100 with 4 stars. They are enough to fill a second page.
    for (int i = 0; i < 18; ++i) save.items.push_back({40000 + i % 12 * 100, 1 + i % 5});
    support::StageSave(save);
    GoHome();
    Visit("shubao01");
    Await("BagBgWindow");
    Wait(0.5f);
    Snap("guns");
    // The second page exists but lies outside the view, so its cells must not take taps until the
    // page has been dragged in.
    EXPECT_FALSE(CanTap("weaponList1/0"));
    Drag("weaponList0/4", {-420, 0}, 0.3f);
    TapAndWait("weaponList1/0");
    Snap("gun-tip");
    EXPECT_EQ(Text("WeaponTip/btn1"), "Equip");
    // A tap beside the tip closes it; otherwise it would cover the grid that is dragged next.
    TapAt({40, 300});
    Drag("weaponList1/0", {420, 0}, 0.3f);
    Wait(1);

    for (const auto& [tab, goodsId] : {std::pair("btn2", kSight), {"btn3", kHat}, {"btn4", kMedkit}}) {
        Tap(std::string("tabs/") + tab);
        TapGoods("PageGrid", goodsId);
        EXPECT_EQ(Text("WeaponTip/txtName"), GoodsListManage::Instance().getBasicGood(goodsId)->goods_name);
        TapAt({40, 300});
    }

    TapAndWait("btnInfo");
    Snap("attributes");
    EXPECT_THAT(Text("txtMgs"), testing::StartsWith(fmt::format("Attack : {}", Player().attack())));
    // The attributes lie over the bag, and the buttons beneath must not be reachable through them.
    EXPECT_FALSE(CanTap("btnSell"));
    Back();
    AwaitGone("BagBgWindow");
}

TEST_F(BagJourney, WhatIsEquippedShowsInTheBagAndTheNextFightAndSurvivesARestart) {
    support::StageSave({.level = 12, .items = {{kShotgun, 3}, {kHat, 2}, {kBoots, 1, 1, true}}});
    GoHome();
    Visit("shubao01");
    // Taken before the change: the attack must differ afterwards, and the gun replaced must turn
    // up once in the backpack.
    const int attack = Player().attack(), oldGun = Player().gunBodyId;
    TapGoods("PageGrid", kShotgun);
    TapAndWait("WeaponTip/btn1");
    EXPECT_TRUE(HoldsShotgun(*ui::At<RehandlingPlayer>(Await("playerBox")).player));
    EXPECT_NE(Player().attack(), attack);
    EXPECT_EQ(Held(oldGun), 1);
    Wait(1.2f);
    Snap("shotgun");

    Tap("tabs/btn3");
    TapGoods("PageGrid", kHat);
    TapAndWait("WeaponTip/btn1");
    TapGoods("shoes", kBoots);
    // The same button takes off what is already worn, so the slot must be empty and the boots back
    // in the backpack.
    TapAndWait("WeaponTip/btn1");
    EXPECT_FALSE(Await("shoes").GetInTree<WeaponItem>()->equipVO);

    Back();
    Visit("ditu01");
    for (const char* path : {"city1", "content/101", "MapInfo/btnStart", "Other/btnStart"}) Tap(path);
    Await("Joystick");
    // The joystick can be there before the player has been made, and the next line needs the
    // player.
    ASSERT_TRUE(WaitUntil([] { return bool(CurrentScene()->Player); }));
    EXPECT_TRUE(HoldsShotgun(CurrentScene()->Player->Host()));

    ComeBackLater();
    EXPECT_EQ(Player().gunBodyId, kShotgun);
    // Held leaves out what is worn, so the hat counts 0 and the boots, taken off, count 1.
    EXPECT_EQ(Held(kHat), 0);
    EXPECT_EQ(Held(kBoots), 1);
}

TEST_F(BagJourney, GearTakenOutOfTheGameIsToldAndItsRowsAreKeptAsTheyWere) {
    support::StageSave(
        {.level = 7, .items = {{kRifle, 2, 1, true}, {kBoots, 1, 1, true}, {kShotgun, 1, 1}, {kSniper, 1, 1}}});
    auto goods = support::ReadShippedTable<TableById<GoodsBasic>>("goodsBasic");
    // The names are read before the rows are removed, as the messages expected below are built
    // from them.
    const std::string rifle = goods.Get(kRifle)->goods_name, boots = goods.Get(kBoots)->goods_name,
                      sniper = goods.Get(kSniper)->goods_name;
    for (const int taken : {kRifle, kBoots, kSniper}) goods.Remove(taken);
    UseTable("goodsBasic", goods);
    // Reads the rows straight from the save as text, so that a change in any column shows up in
    // the comparison.
    const auto rowsOf = [] {
        std::vector<std::string> rows;
        for (const int gun : {kRifle, kSniper})
            rows.push_back(localserver::M("goods").where({{"goods_id", gun}}).find().value().ToJson());
        return rows;
    };

    // Told at each start, until the player has read it.
    std::vector<std::string> kept;
    for (int start = 0; start < 2; ++start) {
        if (start > 0) Quit();
        Start();
        Tap("StartWindow/satrtGameBtn");
        ASSERT_TRUE(WaitUntil([] { return HomeScene::Current() && !SceneManager::Instance().SceneLoadingShowing(); }));
        // The messages come one after another: first the gun in hand, then what else was worn,
        // then what lay in the backpack.
        for (const auto& [key, gun] :
             {std::pair{"GEAR_TAKEN_OUT_GUN", rifle}, {"GEAR_TAKEN_OUT_WORN", boots}, {"GEAR_TAKEN_OUT", sniper}}) {
            const Ref<Node> box = Await("AlertWin");
            EXPECT_EQ(Text("AlertWin/Messsage"), engine::Replace(TextOf(key), "%name%", gun));
            Wait(0.5f);
            Snap(key);
            Tap("AlertWin/OkBtn");
            // The messages share one window name, so waiting for that name to vanish could end up
            // watching the next one. This reference turns false when this very box is gone.
            ASSERT_TRUE(WaitUntil([&] { return !box; }));
        }
        // The day change is tried on the first start only; the second shows that the messages come
        // again after a restart.
        if (start > 0) continue;
        // The day's login sends every row again, and must not tell again what the player has read.
        const Shared<PlayerBaseVo> before = RoleManager::Instance().roleBaseInfo();
        MoveWallClock(24 * 3600);
        // The login replaces the player's record with a new object, so a different pointer means
        // that its data has arrived.
        ASSERT_TRUE(WaitUntil([&] { return RoleManager::Instance().roleBaseInfo() != before; }));
        Wait(1);
        EXPECT_FALSE(IsShown("AlertWin")) << Text("AlertWin/Messsage");
        kept = rowsOf();
    }
    EXPECT_EQ(rowsOf(), kept);

    Visit("shubao01");
    Wait(0.5f);
    Snap("empty-slot");
    EXPECT_FALSE(Await("BagBgWindow/gun1").GetInTree<WeaponItem>()->equipVO);
    TapGoods("PageGrid", kShotgun);
    TapAndWait("WeaponTip/btn1");
    EXPECT_EQ(Player().gunBodyId, kShotgun);
    // The gun taken out goes to the backpack, as any gun does that another replaces.
    kept[0] = engine::Replace(kept[0], R"("location":1})", R"("location":4})");
    // Only the rifle's row has moved, from location 1 to 4. The sniper's row must be the same text
    // as before.
    EXPECT_EQ(rowsOf(), kept);
}

TEST_F(BagJourney, AWornGunTakenOutCountsForNothingInTheNumbersTheAttributesOrTheFight) {
    support::StageSave({.level = 7, .items = {{kRifle, 2, 1, true}}});
    GoHome();
    // Measured while the gun still exists in the table, to show later that its share has gone.
    const int attackWithTheGun = Player().allAttack();
    Quit();
    auto goods = support::ReadShippedTable<TableById<GoodsBasic>>("goodsBasic");
    const std::string rifleName = goods.Get(kRifle)->goods_name;
    goods.Remove(kRifle);
    UseTable("goodsBasic", goods);
    Start();
    Tap("StartWindow/satrtGameBtn");
    Await("AlertWin");
    EXPECT_EQ(Text("AlertWin/Messsage"), engine::Replace(TextOf("GEAR_TAKEN_OUT_GUN"), "%name%", rifleName));
    Wait(0.5f);
    Snap("named");
    Tap("AlertWin/OkBtn");
    AwaitGone("AlertWin");

    // The level's own numbers, as a player who wears nothing has them.
    const MPlayerLevelAndExp& own = *EquipManager::Instance().GetMPlayerLevelAndExp(7);
    // The clip is split between the player's own number and the bonus from gear. Only their sum
    // can be compared with the level's number.
    EXPECT_EQ(Player().bullet_num() + Player().attributeVo->bullet_num, own.bullet_num);
    EXPECT_EQ(Player().allAttack(), own.attack);
    EXPECT_LT(Player().allAttack(), attackWithTheGun);
    EXPECT_EQ(Player().gunBodyId, 0);

    Visit("shubao01");
    TapAndWait("btnInfo");
    const std::string attributes = Text("txtMgs");
    EXPECT_THAT(attributes, testing::StartsWith(fmt::format("{} : {}\n", TextOf("LABEL21"), own.attack)));
    EXPECT_THAT(attributes, testing::HasSubstr(fmt::format("{} : {}\n", TextOf("LABEL30"), own.bullet_num)));
    Back();
    AwaitGone("BagBgWindow");

    // The fight shoots the player's own clip, and hurts with the player's own attack.
    support::EnterProvingGround(*this);
    // The label shows the rounds loaded and the size of the clip, which are equal before the first
    // shot.
    EXPECT_EQ(Text("lblBulletNum"), fmt::format("{0}/{0}", own.bullet_num));
    // It stands still close to the player and has hp to spare, so any loss comes from shots that
    // hit.
    const Ref<Character> monster = support::Spawn({.at = {0, 1.2f}, .hp = 5000, .still = true});
    {
        // The finger lives to the end of the block, so the trigger is held for the 4.5 seconds and
        // released before the hp is read.
        const Finger trigger(PointOn("Joystick/joystickAttack"));
        Wait(4.5f);
        Snap("fight");
    }
    EXPECT_LT(monster->DataVo()->hp(), 5000);
}

TEST_F(BagJourney, PartOfAStackIsSoldAndAGunIsDecomposed) {
    support::StageSave({.level = 12, .items = {{kMedkit, 1, 3}, {kSniper, 3}}});
    GoHome();
    Visit("shubao01");
    const int gold = Player().gold, medkits = Held(kMedkit);
    Tap("tabs/btn4");
    Tap("btnSell");
    TapGoods("PageGrid", kMedkit);
    // The second tap on the same stack adds one more to the sale, so two of the three staged
    // medkits go and gold rises by twice the price.
    TapGoods("PageGrid", kMedkit);
    Snap("selling");
    Tap("SelGoodsContent/btnOK");
    TapAndWait("AlertWin/OkBtn");
    EXPECT_EQ(Player().gold, gold + 2 * GoodsListManage::Instance().getBasicGood(kMedkit)->sell_price);

    // Ends the selling mode, in which a tap on a cell picks it for sale.
    Tap("btnCancel");
    Tap("tabs/btn1");
    Tap("btnDsty");
    TapGoods("PageGrid", kSniper);
    Tap("SelGoodsContent/btnOK");
    TapAndWait("AlertWin/OkBtn");
    Snap("materials");
    Node& yield = Await("listTr").Child(0);
    // The node's name carries the id of the material and its label the amount. Both are read
    // before the window is closed, since the yield is not known beforehand.
    const int material = IdInName(yield), count = engine::ParseInt(ui::TextOf(yield, "labCount"));
    Tap("DeComposeMaterialWindow/btnOK");

    ComeBackLater();
    EXPECT_EQ(Held(kMedkit), medkits - 2);
    EXPECT_EQ(Held(kSniper), 0);
    // At least that many, because the player may have owned some of the material already.
    EXPECT_GE(Held(material), count);
}

TEST_F(BagJourney, APartIsFittedForGoodAndTakenOutForGold) {
    const support::StagedSave::Item gun{.goodsId = kRifle, .star = 2, .equipped = true};
    support::StageSave({.level = 12, .gold = 5000, .items = {gun, {kSight, 2}, {kMuffler}, {kSniper, 4}, {kShotgun}}});
    GoHome();
    Visit("wangge01");
    // A part may raise attack or hit, so their sum is compared. Hit has a share of its own and one
    // from gear, and both are added.
    const int attack = Player().allAttack(), hit = Player().hit + Player().attributeVo->hit;
    TapAndWait("Holes/0");
    Snap("parts");
    TapGoods("table", kSight);
    Snap("part-tip");
    TapAndWait("WeaponTip/btn1");
    Snap("fitted");
    EXPECT_TRUE(IsShown("weaponBox/box/finderAdapter"));
    EXPECT_GT(Player().allAttack() + Player().hit + Player().attributeVo->hit, attack + hit);
    TapAndWait("btnSelWeapon");
    Snap("guns");

    ComeBackLater();
    Visit("wangge01");
    Tap("Holes/0");
    Tap("WeaponTip/btn1");
    TapAndWait("AlertWin/OkBtn");
    // The sight has 2 stars, which sets the price. Gold starts at 5000 and fitting took none of
    // it, so this one price is all that is missing.
    EXPECT_EQ(Player().gold, 5000 - EquipManager::Instance().GetWeaponUnloadCost(2));
    // Attack is back at exactly the value from before the fitting, so the part's share has been
    // removed in full and once only.
    EXPECT_EQ(Player().allAttack(), attack);
    EXPECT_EQ(Held(kSight), 1);
    EXPECT_FALSE(IsShown("weaponBox/box/finderAdapter"));
}

TEST_F(BagJourney, WithoutTheGoldAPartStaysInItsHole) {
    support::StageSave({.level = 12, .gold = 0, .items = {{kSight, 2}}});
    GoHome();
    Visit("wangge01");
    Tap("Holes/0");
    TapGoods("table", kSight);
    // Fitting works without any gold; it is only taking the part out that costs something.
    TapAndWait("WeaponTip/btn1");
    Tap("Holes/0");
    Tap("WeaponTip/btn1");
    ExpectRefusal("AlertWin/OkBtn", "GOLD_NOT_ENOUGH");
    // The refusal must come before anything changes, so the part is still in its hole.
    EXPECT_TRUE(EquipManager::Instance().GetMainWeapon()->holes[0]);
}

}  // namespace
}  // namespace nightreap
