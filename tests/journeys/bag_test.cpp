#include <gmock/gmock.h>

#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/preview/rehandling_player.hpp"
#include "support/journey.hpp"
#include "support/staged_save.hpp"

namespace nightreap {
namespace {

constexpr int kRifle = 40100, kShotgun = 40300, kSniper = 41100;
constexpr int kHat = 20002, kJacket = 21003, kBoots = 23002;
constexpr int kSight = 43102, kMuffler = 43403, kMedkit = 50096;

class BagJourney : public support::Journey {
protected:
    static PlayerBaseVo& Me() { return *RoleManager::Instance().roleBaseInfo(); }
    static int Carried(int goodsId) { return GoodsListManage::Instance().GoodsNumByGoodsId(goodsId); }

    /// Taps the first cell below that node that shows those goods.
    void TapGoods(std::string_view holder, int goodsId) {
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

    void GoHomeAgain() {
        Quit();
        GoHome();
    }
};

TEST_F(BagJourney, TabsAndPagesLeadToATipForEveryKindOfItem) {
    support::StagedSave save{.level = 12, .vip = 1, .items = {{kHat, 2}, {kSight, 3}, {kJacket, 4, 1, true}}};
    for (int i = 0; i < 18; ++i) save.items.push_back({40000 + i % 12 * 100, 1 + i % 5});
    support::StageSave(save);
    GoHome();
    Visit("shubao01");
    Await("BagBgWindow");
    Wait(0.5f);
    Snap("guns");
    EXPECT_FALSE(CanTap("weaponList1/0"));
    Drag("weaponList0/4", {-420, 0}, 0.3f);
    TapAndWait("weaponList1/0");
    Snap("gun-tip");
    EXPECT_EQ(Text("WeaponTip/btn1"), "Equip");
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
    EXPECT_THAT(Text("txtMgs"), testing::StartsWith(fmt::format("Attack : {}", Me().attack())));
    EXPECT_FALSE(CanTap("btnSell"));
    Tap("MainInfoWindow/btnBack");
    AwaitGone("BagBgWindow");
}

TEST_F(BagJourney, WhatIsEquippedShowsOnTheCharacterAndSurvivesARestart) {
    support::StageSave({.level = 12, .items = {{kShotgun, 3}, {kHat, 2}, {kBoots, 1, 1, true}}});
    GoHome();
    Visit("shubao01");
    const int attack = Me().attack(), oldGun = Me().gunBodyId;
    TapGoods("PageGrid", kShotgun);
    TapAndWait("WeaponTip/btn1");
    const Node& character = *ui::At<RehandlingPlayer>(Await("playerBox")).player;
    EXPECT_TRUE(character.At(RoleUtils::GunPath(GoodsType::SUB_TYPE_101)).IsActive());
    EXPECT_FALSE(character.At(RoleUtils::GunPath(GoodsType::SUB_TYPE_100)).IsActive());
    EXPECT_NE(Me().attack(), attack);
    EXPECT_EQ(Carried(oldGun), 1);
    Wait(1.2f);
    Snap("shotgun");

    Tap("tabs/btn3");
    TapGoods("PageGrid", kHat);
    TapAndWait("WeaponTip/btn1");
    TapGoods("shoes", kBoots);
    TapAndWait("WeaponTip/btn1");
    EXPECT_FALSE(Await("shoes").GetInTree<WeaponItem>()->equipVO);

    GoHomeAgain();
    EXPECT_EQ(Me().gunBodyId, kShotgun);
    EXPECT_EQ(Carried(kHat), 0);
    EXPECT_EQ(Carried(kBoots), 1);
}

TEST_F(BagJourney, PartOfAStackIsSoldAndAGunIsDecomposed) {
    support::StageSave({.level = 12, .items = {{kMedkit, 1, 3}, {kSniper, 3}}});
    GoHome();
    Visit("shubao01");
    const int gold = Me().gold, medkits = Carried(kMedkit);
    Tap("tabs/btn4");
    Tap("btnSell");
    TapGoods("PageGrid", kMedkit);
    TapGoods("PageGrid", kMedkit);
    Snap("selling");
    Tap("SelGoodsContent/btnOK");
    TapAndWait("AlertWin/OkBtn");
    EXPECT_EQ(Me().gold, gold + 2 * GoodsListManage::Instance().getBasicGood(kMedkit)->sell_price);

    Tap("btnCancel");
    Tap("tabs/btn1");
    Tap("btnDsty");
    TapGoods("PageGrid", kSniper);
    Tap("SelGoodsContent/btnOK");
    TapAndWait("AlertWin/OkBtn");
    Snap("materials");
    Node& yield = Await("listTr").Child(0);
    const int material = IdInName(yield), count = engine::ParseInt(ui::TextOf(yield, "labCount"));
    Tap("DeComposeMaterialWindow/btnOK");

    GoHomeAgain();
    EXPECT_EQ(Carried(kMedkit), medkits - 2);
    EXPECT_EQ(Carried(kSniper), 0);
    EXPECT_GE(Carried(material), count);
}

TEST_F(BagJourney, APartIsFittedForGoodAndTakenOutForGold) {
    const support::StagedSave::Item gun{.goodsId = kRifle, .star = 2, .equipped = true};
    support::StageSave({.level = 12, .gold = 5000, .items = {gun, {kSight, 2}, {kMuffler}, {kSniper, 4}, {kShotgun}}});
    GoHome();
    Visit("wangge01");
    const int attack = Me().allAttack(), hit = Me().hit + Me().attributeVo->hit;
    TapAndWait("Holes/0");
    Snap("parts");
    TapGoods("table", kSight);
    Snap("part-tip");
    TapAndWait("WeaponTip/btn1");
    Snap("fitted");
    EXPECT_TRUE(IsShown("weaponBox/box/finderAdapter"));
    EXPECT_GT(Me().allAttack() + Me().hit + Me().attributeVo->hit, attack + hit);
    TapAndWait("btnSelWeapon");
    Snap("guns");

    GoHomeAgain();
    Visit("wangge01");
    Tap("Holes/0");
    Tap("WeaponTip/btn1");
    TapAndWait("AlertWin/OkBtn");
    EXPECT_EQ(Me().gold, 5000 - EquipManager::Instance().GetWeaponUnloadCost(2));
    EXPECT_EQ(Me().allAttack(), attack);
    EXPECT_EQ(Carried(kSight), 1);
    EXPECT_FALSE(IsShown("weaponBox/box/finderAdapter"));
}

TEST_F(BagJourney, WithoutTheGoldAPartStaysInItsHole) {
    support::StageSave({.level = 12, .gold = 0, .items = {{kSight, 2}}});
    GoHome();
    Visit("wangge01");
    Tap("Holes/0");
    TapGoods("table", kSight);
    TapAndWait("WeaponTip/btn1");
    Tap("Holes/0");
    Tap("WeaponTip/btn1");
    TapAndWait("AlertWin/OkBtn");
    EXPECT_THAT(Tree(), testing::HasSubstr(TextOf("GOLD_NOT_ENOUGH")));
    EXPECT_TRUE(EquipManager::Instance().GetMainWeapon()->holes[0]);
    EXPECT_EQ(Me().gold, 0);
}

}  // namespace
}  // namespace nightreap
