/*
 * Tests the item lists that other windows are built from: the paged grid with its filters, marks
 * and touches, and the simpler lists that report through a shared delegate. ItemGrid shows its
 * grid before the test body runs, so a test gives the goods first and then calls one of the grid's
 * show methods to fill the cells. SimpleItemList listens on the shared delegate and collects the
 * ids of what was picked, so that a tap on an empty cell can be told from one on an item.
 */
#include <gmock/gmock.h>

#include "game/base/hubs.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/items/bag/full_bag_window.hpp"
#include "hud/items/grid/goods_list_view.hpp"
#include "hud/items/grid/paged_lists.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "support/item_window_test.hpp"
#include "support/ui_stage.hpp"

namespace nightreap {
namespace {

using support::UiStage;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class ItemGrid : public support::ItemWindowTest {
protected:
    // The index runs on through the pages, so it is not the cell number within a page.
    WeaponItem& Cell(int index) const { return ui::At<WeaponItem>(grid->uiList.at(index)); }

    // Stops at the first empty cell. It needs the goods to lie without gaps from cell 0 and at
    // least one cell to be free, or it would run past the end of uiList.
    std::vector<int> ShownGoods() const {
        std::vector<int> ids;
        for (int i = 0; Cell(i).equipVO; ++i) ids.push_back(Cell(i).equipVO->basicId);
        return ids;
    }

    // Writes the three delegates into one list, so that their order can be checked as well as
    // their number.
    void NoteTouches() {
        grid->ClickItemDelegateEvent = {this, [this] { touches.emplace_back("click"); }};
        grid->LongPressItemDelegateEvent = {this, [this] { touches.emplace_back("long"); }};
        grid->UnLongPressItemDelegateEvent = {this, [this] { touches.emplace_back("end"); }};
    }

    Ref<GoodsListView> grid = HUDManager::Instance().ShowWindow<GoodsListView>("fixture/Grid");
    std::vector<std::string> touches;
};

TEST_F(ItemGrid, EachListKeepsItsOwnKinds) {
    // The worn rifle is there to be left out: only the polish list, which also takes what is worn,
    // may show it.
    Wear(kRifle);
    for (const int goodsId : {kShotgun, kHat, kSight, kOutfit, kDrink, kMedkit, kSteel}) Give(goodsId);
    const std::pair<void (GoodsListView::*)(), std::vector<int>> lists[] = {
        {&GoodsListView::ShowBackPackWeapon, {kShotgun}},
        {&GoodsListView::ShowBackPackParts, {kSight}},
        {&GoodsListView::ShowBackPackEquip, {kHat}},
        {&GoodsListView::ShowBackPackOther, {kDrink, kMedkit}},
        {&GoodsListView::ShowAllBackPackGoods, {kShotgun, kHat, kSight, kOutfit, kDrink, kMedkit}},
        {&GoodsListView::ShowMaterialGoods, {kSteel}},
        {&GoodsListView::ShowPolishEquip, {kRifle, kShotgun, kHat}},
    };
    for (const auto& [show, goods] : lists) {
        (*grid.*show)();
        EXPECT_THAT(ShownGoods(), UnorderedElementsAreArray(goods));
    }
    // The same list again, now without the outfit, the drink and the medkit.
    grid->showEquipOnly = true;
    grid->ShowAllBackPackGoods();
    EXPECT_THAT(ShownGoods(), UnorderedElementsAreArray({kShotgun, kHat, kSight}));
}

TEST_F(ItemGrid, CellsShowMarksAndCountsLessThePicks) {
    Wear(kRifle, 3)->stren_num = 4;
    const Shared<GoodsInfo> drinks = Give(kDrink, {.num = 5});
    // Two of the five drinks count as picked, so their cell must show 3.
    grid->selGoodsList->push_back({ViewOf(drinks), 2});
    grid->ShowData();

    // The three labels are joined: "E" for worn, "4" for stren_num and no count for a single gun.
    // The drink has neither mark, which leaves its "3".
    EXPECT_EQ(Cell(0).labEquip->text() + Cell(0).labStrenNum->text() + Cell(0).labCount->text(), "E4");
    EXPECT_TRUE(IsShown("0/Star/Star3"));
    EXPECT_FALSE(IsShown("0/Star/Star4"));
    EXPECT_EQ(Cell(1).labEquip->text() + Cell(1).labStrenNum->text() + Cell(1).labCount->text(), "3");

    // With all five picked nothing is left to show, and the cell goes away instead of showing 0.
    grid->selGoodsList->front().num = 5;
    grid->ShowGoodsList();
    EXPECT_THAT(ShownGoods(), ElementsAre(kRifle));
}

TEST_F(ItemGrid, TellsClicksFromLongPressesAndDrags) {
    Give(kRifle);
    NoteTouches();
    grid->ShowData();
    Play();
    // Takes the notes and empties the list in one step, so each press is judged alone. A press of
    // 0.2 seconds is a click and one of 0.5 a long press, which also reports its end.
    const auto pressFor = [&](std::string_view cell, float seconds) {
        Hold(cell, seconds);
        UiStage::Release();
        return std::exchange(touches, {});
    };
    EXPECT_THAT(pressFor("weaponList0/0", 0.2f), ElementsAre("click"));
    EXPECT_THAT(pressFor("weaponList0/0", 0.5f), ElementsAre("long", "end"));
    // This cell is empty and must stay silent.
    EXPECT_THAT(pressFor("weaponList0/1", 0.2f), ElementsAre());

    const Vec2 cell = PlaceOf("weaponList0/0");
    UiStage::Drag(cell, cell + Vec2(0, 30), 1);
    Play();
    UiStage::Release();
    // Dragging by 30 turns the press into neither a click nor a long press; only its end is
    // reported, twice.
    EXPECT_THAT(touches, ElementsAre("end", "end"));
}

TEST_F(ItemGrid, ClicksToggleTheCheckMark) {
    Give(kDrink);
    std::vector<bool> selections;
    grid->showChecked = true;
    grid->ItemSelectDelegateEvent = [&](const Shared<EquipVO>&, bool selected) { selections.push_back(selected); };
    grid->ShowData();
    Play();
    for (const bool isChecked : {true, false, true}) {
        Tap("weaponList0/0");
        EXPECT_EQ(IsShown("0/check"), isChecked);
    }
    EXPECT_THAT(selections, ElementsAre(true, false, true));
    // The third tap left the mark on, so this shows that the reset clears it.
    grid->ReSetListView();
    EXPECT_FALSE(IsShown("0/check"));
}

TEST_F(ItemGrid, ADragTurnsThePageAndMovesTheMarker) {
    // Three more than the 27 cells the grid has.
    for (int i = 0; i < 30; ++i) Give(kRifle);
    grid->ShowData();
    Play();
    EXPECT_EQ(grid->uiList.size(), 27u) << "more goods build no more pages";
    // The second page is already built but lies out of view, so it takes no taps until the drag
    // below brings it in.
    EXPECT_FALSE(CanTap("weaponList1/0"));
    const float centred = PlaceOf("weaponList0/0").x;
    Tap("weaponList0/0");
    Play();
    EXPECT_NEAR(PlaceOf("weaponList0/0").x, centred, 0.1) << "a tap moves nothing";

    // Moves 260 to the left in 20 steps, which is far enough to turn exactly one page.
    UiStage::Drag({120, 0}, {-140, 0}, 20);
    UiStage::Release();
    Play(1);
    EXPECT_EQ(grid->curPageIndex, 1);
    EXPECT_TRUE(CanTap("weaponList1/0"));
    EXPECT_NEAR(PlaceOf("bigPageButton").x, PlaceOf("PageButton1").x, 0.1);
}

class SimpleItemList : public support::ItemWindowTest {
protected:
    SimpleItemList() {
        // The delegate is shared by the lists, so picks arrive here whichever list the test shows.
        DelegateBagWindow::Instance().AddToSelInBag(
            {this, [this](Shared<EquipVO> item) { picked.push_back(item->id); }});
    }

    std::vector<int> picked;
};

TEST_F(SimpleItemList, TheBagsSpringsToAPageAfterEveryOtherDrag) {
    const int drinks = Give(kDrink, {.num = 5})->id;
    const auto list = HUDManager::Instance().ShowWindow<BagInfoUI>("fixture/BagPages");
    Play();
    EXPECT_EQ(Text("cell1/LabName"), "5");
    Tap("cell1");
    // An empty cell, which must add nothing to the picks.
    Tap("cell2");
    EXPECT_THAT(picked, ElementsAre(drinks));

    // Only the first, third and fifth drag choose a page. The second and fourth, at -1100 and 0,
    // are passed over and leave page 1 standing, while -2000 lies beyond the last page and stops
    // at 2.
    for (const auto& [x, page] : {std::pair(-120.f, 1), {-1100.f, 1}, {-520.f, 1}, {0.f, 1}, {-2000.f, 2}}) {
        ui::Place(At("box"), x, 0);
        list->OnDragFinish();
        EXPECT_EQ(list->nowPage, page) << x;
    }
    Play(4);
    // Pages lie 530 apart, so page 2 comes to rest at -1060.
    EXPECT_NEAR(At("box").LocalPosition().x, -1060, 1);
    EXPECT_NEAR(PlaceOf("bigBall").x, PlaceOf("ltBall3").x, 0.1);
}

TEST_F(SimpleItemList, ThePolishOneFillsItsPagesWithGunsAndArmour) {
    // The worn rifle and 39 hats make 40 items, and the sight is no gun or armour. The first two
    // pages take 36, so the third fills its children 0 to 3, and child 4 shows the -1 of an empty
    // cell.
    const int worn = Wear(kRifle)->id;
    for (int i = 0; i < 39; ++i) Give(kHat);
    Give(kSight);
    HUDManager::Instance().ShowWindow("fixture/PolishPages");
    Play();
    EXPECT_NE(ui::TextOf(At("weaponList2").Child(3), "labID"), "-1");
    EXPECT_EQ(ui::TextOf(At("weaponList2").Child(4), "labID"), "-1");
    // This point lies on the first cell, where the worn gun comes before the hats.
    UiStage::Tap({-340, 100});
    EXPECT_THAT(picked, ElementsAre(worn));
}

TEST_F(SimpleItemList, TheEquipmentPopUpComesOnScreenAndReportsOnlyRealItems) {
    // Writes into the same list as the fixture's handler. If a tap went out through both
    // delegates, the id would appear twice.
    DelegateBagWindow::Instance().AddClickItem({this, [this](Shared<EquipVO> item) { picked.push_back(item->id); }});
    HUDManager::Instance().ShowWindow("fixture/ItemPanelHost");
    ui::At<FullBagWindow>(At("FullBagWindow")).Show();
    Play();
    Node& row = At("box/Grid").Child(0);
    // A name of its own lets Tap and Text find this one row among its equals.
    row.name = "first";
    // The row is still empty, so this tap must not be reported; the same tap after reFlush must
    // be.
    Tap("first");
    const Shared<GoodsInfo> gun = Give(kRifle);
    ui::At<WeaponItemUI>(row).reFlush(ViewOf(gun));
    Tap("first");
    EXPECT_THAT(picked, ElementsAre(gun->id));
    EXPECT_EQ(Text("first/LabName"), gun->name);
}

}  // namespace
}  // namespace nightreap
