/*
 * Tests the bag window as a player uses it: picking goods for a sale or for decomposing, peeking
 * at them, and reading the attribute page. The fixture's helpers open the bag in a given mode and
 * read counts from grid cells and pick slots. Tests put goods into the inventory first, open the
 * bag, tap, and then compare the labels and the last command sent. Where a reply is needed, the
 * test plays the server itself by changing the record and delivering the message.
 */
#include <gmock/gmock.h>

#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/floating/small_tip.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/bag_window.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "net/commands/goods_commands.hpp"
#include "support/item_window_test.hpp"
#include "support/ui_stage.hpp"

namespace nightreap {
namespace {

using support::UiStage;
using testing::ElementsAre;
using testing::HasSubstr;

// The number before the slash is the page and the one after it the cell on that page.
constexpr const char* kFirstCell = "weaponList0/0";
constexpr const char* kFirstSlot = "List/WeaponItem";
constexpr int kCellsOnAPage = 9;

class Bag : public support::ItemWindowTest {
protected:
    // The mode is set right after opening and before any frame runs, so the first frames already
    // work with it.
    static void OpenBag(int showType = BagWindow::SHOW_BAG) {
        Open<BagWindow>("BagBgWindow")->beginShowType = showType;
        Play();
    }

    static std::string CountIn(std::string_view cell) { return ui::TextOf(At(cell), "labCount"); }
    static std::string CountInSlot(int slot) { return ui::TextOf(At("List").Child(slot), "labCount"); }

    /// The grid's first cell that shows those goods.
    static std::string CellOf(int goodsId) {
        // Only the first page is searched, and an empty cell has no equipVO, hence the check
        // before basicId is read. Goods that are not there give "none", which is no cell's path.
        for (int i = 0; i < kCellsOnAPage; ++i) {
            const std::string cell = fmt::format("weaponList0/{}", i);
            const Shared<EquipVO>& shown = ui::At<WeaponItem>(At(cell)).equipVO;
            if (shown && shown->basicId == goodsId) return cell;
        }
        return "none";
    }

    // Selling and decomposing both take two steps: the button under the picks raises a question,
    // which needs frames to appear, and OkBtn then accepts it.
    static void Confirm() {
        Tap("SelGoodsContent/btnOK");
        Play();
        Tap("OkBtn");
    }

    // Sees only the tips that exist at this moment, in tree order. A tip that has already faded is
    // missed, so callers must choose how long they play first.
    static std::vector<std::string> FloatingChanges() {
        std::vector<std::string> texts;
        for (const auto& tip : At("offset/PlayerMsg").GetAllInTree<SmallTip>())
            texts.push_back(tip->labMessage->text());
        return texts;
    }
};

TEST_F(Bag, PicksMoveBetweenTheGridAndTheSlotsOneAtATime) {
    const Shared<GoodsInfo> drinks = Give(kDrink, {.num = 5});
    OpenBag();
    Tap("btn4");
    Tap("btnSell");
    Shot("bag_sale");
    EXPECT_EQ(Text("labTips"), TextOf("SALE_GOODS_TIP"));
    Tap("btnOK");
    EXPECT_EQ(Tip(), TextOf("PLEASE_SEL_SALE_GOODS"));

    for (int i = 0; i < 3; ++i) Tap(kFirstCell);
    // The two counts are read as one string: three of five drinks picked leaves "2" in the cell
    // and "3" in the slot. Tapping the slot gives one back, hence "32" below.
    EXPECT_EQ(CountIn(kFirstCell) + CountIn(kFirstSlot), "23");
    EXPECT_EQ(Text("labTips"), TextOf("SALE_GOODS_TIP") + std::to_string(3 * ViewOf(drinks)->basic()->sell_price));
    Tap(kFirstSlot);
    EXPECT_EQ(CountIn(kFirstCell) + CountIn(kFirstSlot), "32");
    // Cancelling returns all the picks to the grid and sends nothing.
    Tap("btnCancel");
    EXPECT_EQ(CountIn(kFirstCell), "5");
    EXPECT_TRUE(CanTap("btnInfo"));
    EXPECT_EQ(LastSent(), "");

    Tap("btnSell");
    EXPECT_EQ(Text("labTips"), TextOf("SALE_GOODS_TIP")) << "a new sale starts with no sum";
}

TEST_F(Bag, OnlyAMedicineShowsItsCountInASlot) {
    Give(kDrink, {.num = 5});
    Give(kMedkit, {.num = 5});
    OpenBag();
    Tap("btn4");
    Tap("btnSell");
    Tap(CellOf(kDrink));
    Tap(CellOf(kMedkit));
    // Slot 0 holds one drink and shows "1"; slot 1 holds the medkit and shows an empty count,
    // which leaves "1|".
    EXPECT_EQ(CountInSlot(0) + "|" + CountInSlot(1), "1|");
    Shot("bag_picks");

    // The drink's only pick goes back, so the medkit moves up into the first slot, whose label has
    // just shown a count.
    Tap(kFirstSlot);
    EXPECT_EQ(ui::At<WeaponItem>(At(kFirstSlot)).equipVO->basicId, kMedkit);
    EXPECT_EQ(CountInSlot(0), "") << "the medicine's count stays behind";
}

TEST_F(Bag, AfterASaleTheGridShowsWhatIsLeft) {
    const Shared<GoodsInfo> drinks = Give(kDrink, {.num = 5});
    OpenBag();
    Tap("btn4");
    Tap("btnSell");
    Tap(kFirstCell);
    Tap(kFirstCell);
    Confirm();
    EXPECT_EQ(LastSent(), "15306 type=1 goods=1 num=2");

    // Five less the two sold. The inventory is updated before the reply arrives, because the grid
    // is expected to show the new count once the reply is handled.
    drinks->num = 3;
    BagPackManager::Instance().UpdateGoodsInfo({drinks});
    Deliver(NetWorkCMD::SALE_DECOM_GOODS, Make<SCMD15307>());
    EXPECT_EQ(CountIn(kFirstCell), "3");
    EXPECT_EQ(CountIn(kFirstSlot), "");
}

TEST_F(Bag, OpenedForDecomposingItTakesSixteenPicksAndHasNoCancel) {
    for (int i = 0; i < 17; ++i) Give(kRifle);
    OpenBag(BagWindow::SHOW_DECOMPOSE);
    EXPECT_FALSE(IsShown("btnCancel"));
    // A picked gun leaves the grid and the next one moves up, so the same cell can be tapped again
    // and again. The 17th tap finds all sixteen slots taken and brings only the message.
    for (int i = 0; i < 17; ++i) Tap(kFirstCell);
    EXPECT_EQ(Tip(), TextOf("SEL_GOODS_FULL"));
    Confirm();
    // Fifteen ids with a bar and one without make sixteen, and the counts follow the same pattern.
    // A decomposition goes out as type 2, a sale as type 1.
    EXPECT_THAT(LastSent(), testing::MatchesRegex(R"(15306 type=2 goods=([0-9]+\|){15}[0-9]+ num=(1\|){15}1)"));
}

TEST_F(Bag, ALongPressShowsATipOnlyWhilePickingAndUntilTheRelease) {
    Give(kRifle);
    OpenBag();
    for (const bool isPicking : {false, true}) {
        if (isPicking) Tap("btnDsty");
        Hold(kFirstCell, 0.5f);
        EXPECT_EQ(IsShown("WeaponTip"), isPicking);
        Shot("bag_peek");
        UiStage::Release();
        EXPECT_FALSE(IsShown("WeaponTip"));
    }
    // The long press while picking must not count as a pick as well.
    EXPECT_FALSE(ui::At<WeaponItem>(At(kFirstSlot)).equipVO);
}

TEST_F(Bag, ATipThatTheGuidePointsAtIgnoresTapsBesideIt) {
    Give(kRifle);
    NewStepManager::Instance().CurStep = "10";
    OpenBag();
    Tap(kFirstCell);
    Play();
    // Without the guide step a tap at this point closes the tip.
    UiStage::Tap({500, 0});
    EXPECT_TRUE(IsShown("WeaponTip"));
}

TEST_F(Bag, ListsTheAttributesAndFloatsUpTheirChanges) {
    // Hands over a whole new player record each time, as changes are found by comparing one record
    // with the last.
    const auto update = [](int attack, int def, float goldFind) {
        const Shared<PlayerBaseVo> player = NewPlayer();
        player->SetAttack(attack);
        player->attributeVo->attack = 7;
        player->SetDef(def);
        player->SetCritHurt(0.15f);
        player->glod_get = goldFind;
        RoleManager::Instance().setRoleBaseInfo(player);
    };
    update(30, 10, 0.125f);
    OpenBag(BagWindow::SHOW_PLAYERINFO);
    // Fractions are shown as percentages, 0.125 as 12.5%, and the 7 from attributeVo stands beside
    // the attack as a green bonus.
    for (const char* line : {"Attack : 30 [66ff00](+7 )[-]\n", "Critical damage : 15%\n", "Gold find : 12.5%\n"}) {
        EXPECT_THAT(Text("txtMgs"), HasSubstr(line));
    }
    // The first record has nothing to be compared with, so nothing floats up.
    EXPECT_THAT(FloatingChanges(), ElementsAre());

    // Attack goes from 30 to 35 and defence from 10 to 8. Gold find rises only from 12.5% to
    // 12.9%, yet floats up as a whole +1.
    update(35, 8, 0.129f);
    Play(2.2f);
    EXPECT_THAT(FloatingChanges(),
                ElementsAre("[33ff00]Attack +5[-]", "[ff0000]Defence -2[-]", "[33ff00]Gold find +1[-]"));

    // Each record masks its numbers anew, which must not pass for a change.
    Play(4);
    for (int i = 0; i < 5; ++i) {
        update(35, 8, 0.129f);
        Play();
    }
    EXPECT_THAT(FloatingChanges(), ElementsAre());
}

}  // namespace
}  // namespace nightreap
