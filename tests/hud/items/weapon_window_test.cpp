/*
 * Exercises the window in which a gun is chosen and parts are put into its holes, taken out or
 * replaced. The fixture wears or gives guns, writes fitted parts straight into the gun's hole
 * string and only then opens the window, which draws from that state. Taps are then checked
 * against labels, listed parts and the last request. Item ids count up in the order of giving, and
 * the expected requests rely on that.
 */
#include "hud/items/weapon/weapon_window.hpp"

#include <gmock/gmock.h>

#include "engine/text/text.hpp"
#include "game/data/config/equip_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "support/item_window_test.hpp"
#include "support/ui_stage.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Gunsmith : public support::ItemWindowTest {
protected:
    static void OpenWindow() {
        Open<WeaponWindow>("WeaponWindow");
        Play();
    }

    // Writes the part's id at its hole and joins the whole array again, so a sight with id 2 in
    // hole 2 gives a string that begins 0|0|2. The array lives as long as the test and keeps
    // earlier calls, so one test can fit parts to one gun only. A hole outside the array throws.
    Shared<GoodsInfo> Fit(GoodsInfo& gun, int goodsId, int hole) {
        const Shared<GoodsInfo> part = Give(goodsId, {.star = 2, .location = GoodsLocation::Parting});
        fitted_.at(hole) = part->id;
        gun.holes = engine::Join(fitted_, "|");
        return part;
    }

    static std::vector<int> ListedParts() {
        std::vector<int> ids;
        // Reads the item of every cell below the table, so it may be called only while no cell
        // there is empty.
        for (const auto& cell : At("table").GetAllInTree<WeaponItem>()) ids.push_back(cell->equipVO->basicId);
        return ids;
    }

    static void TapAndWait(std::string_view path) {
        Tap(path);
        Play();
    }

private:
    std::array<int, EquipVO::kHoleCount> fitted_{};
};

TEST_F(Gunsmith, BeginsWithTheEquippedGunAndSwitchesThroughTheList) {
    Wear(kRifle);
    const Shared<GoodsInfo> spare = Give(kShotgun);
    Open<WeaponWindow>("WeaponWindow")->ShowWeapon(ViewOf(spare));
    Play();
    EXPECT_EQ(Text("lab_name"), "Warden Rifle");

    TapAndWait("btnSelWeapon");
    EXPECT_EQ(Text("txtLimit"), "Equipment") << "the panel shows the gun for choosing";
    // The second row gets a name of its own, so that Tap can find it by path.
    At("ListContent").Child(1).name = "spare";
    Tap("spare");
    Tap("btnStrengthen");
    EXPECT_EQ(Text("lab_name"), spare->name);
    EXPECT_FALSE(IsShown("SelectPanle"));
}

TEST_F(Gunsmith, HolesOpenByStarsAndLevelOrByHoldingAPart) {
    const Shared<GoodsInfo> gun = Wear(kRifle, 2);
    // The rest counts on two stars opening holes 0 to 2. Hole 1 still waits for level 4, hole 2 is
    // open because it holds a part, and hole 3 lies beyond what the stars allow.
    ASSERT_EQ(EquipManager::Instance().GetEquiStarVO("40000_2")->hole, 3);
    const Shared<GoodsInfo> part = Fit(*gun, kSight, 2);
    part->attack = 6;
    part->crit_hurt = 250;
    // A part left in a hole that the stars no longer open adds nothing.
    const Shared<GoodsInfo> shut = Fit(*gun, kStock, 3);
    shut->attack = 40;
    shut->penetration = 300;
    OpenWindow();
    Shot("weapon_holes");
    EXPECT_TRUE(IsShown("Holes/0/add"));
    EXPECT_EQ(Text("Holes/1/Label"), "Level 4");
    EXPECT_FALSE(IsShown("Holes/2/lock"));
    EXPECT_TRUE(IsShown("Holes/3/lock"));
    EXPECT_EQ(Text("Holes/3/Label"), "");
    // Only the sight counts: attack +6 and not +46. Its crit_hurt of 250 reads as 2.5%, so the
    // value is in hundredths of a percent, and the 300 penetration of the shut part must leave 0%.
    EXPECT_THAT(Text("pro1"), EndsWith("24[00cc33] +6[-]"));
    EXPECT_THAT(Text("pro5"), EndsWith(" 0%"));
    EXPECT_THAT(Text("pro6"), EndsWith("0 [00cc33]+2.5%[-]"));

    Tap("Holes/1");
    EXPECT_TRUE(IsShown("property")) << "a locked hole lists no parts";
}

TEST_F(Gunsmith, AnEmptyHoleTakesAPartOfANewKindAtOnce) {
    Fit(*Wear(kRifle, 3), kSight, 1);
    // A better sight is of the same kind as the one in hole 1, so hole 0 has nothing to offer and
    // shows a message in place of a list.
    Give(kGoodSight);
    OpenWindow();
    TapAndWait("Holes/0");
    EXPECT_TRUE(IsShown("labMsg"));
    support::UiStage::Tap({0, 240});
    EXPECT_TRUE(IsShown("property")) << "a tap beside the list hides it";

    Give(kStock);
    TapAndWait("Holes/0");
    EXPECT_THAT(ListedParts(), ElementsAre(kStock));
    TapAndWait("table/0");
    Tap("btn1");
    // The ids are 1 for the gun, 2 and 3 for the sights and 4 for the stock. The request goes out
    // on the first tap, without a question, as nothing is lost by filling an empty hole.
    EXPECT_EQ(LastSent(), "15301 gid=1 pid=4 hn=0 type=1");
}

TEST_F(Gunsmith, ReplacingAndTakingOutAskFirst) {
    Fit(*Wear(kRifle, 3), kSight, 1);
    Give(kGoodSight);
    Give(kStock);
    OpenWindow();
    TapAndWait("Holes/1");
    TapAndWait("btn3");
    // A replacement must be of the kind it replaces, so the stock is not listed.
    EXPECT_THAT(ListedParts(), ElementsAre(kGoodSight));
    TapAndWait("table/0");
    TapAndWait("btn1");
    // Up to here nothing may have been sent; only the OK of the question sends the request.
    EXPECT_EQ(LastSent(), "");
    TapAndWait("OkBtn");
    EXPECT_EQ(LastSent(), "15301 gid=1 pid=3 hn=1 type=1");

    TapAndWait("Holes/1");
    TapAndWait("btn1");
    // Fit gives parts of 2 stars, and the price of taking one out goes by that number.
    const int cost = EquipManager::Instance().GetWeaponUnloadCost(2);
    EXPECT_EQ(Text("Messsage"), TextOf("WEAPON_PART_UNLOAD_MSG", {{"#", cost}}));
    Tap("OkBtn");
    EXPECT_EQ(LastSent(), "15301 gid=1 pid=2 hn=1 type=2");
}

TEST_F(Gunsmith, AListMadeForOneHoleNeverFillsAnother) {
    Fit(*Wear(kRifle, 3), kSight, 1);
    Give(kStock);
    OpenWindow();
    TapAndWait("Holes/0");
    // The list for hole 0 is still there when hole 1 is tapped. Once the player taps beside it,
    // its first cell must be out of reach, or the stock could land in the hole that already holds
    // a sight.
    TapAndWait("Holes/1");
    support::UiStage::Tap({-500, 0});
    EXPECT_FALSE(CanTap("table/0"));
}

}  // namespace
}  // namespace nightreap
