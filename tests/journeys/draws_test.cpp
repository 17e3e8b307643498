/*
 * Plays the prize draws and the prize wheel through their windows by touch and checks the screen
 * against the player's cash, gold and goods. Each test stages a save before it goes home, since
 * the balances it later expects start from those numbers. The fixture opens a draw, swaps in a
 * draw table with a single prize, or spins the wheel; the free functions read the game's state
 * directly, so a reveal that looks right but pays wrongly still fails.
 */
#include "battle/home/home_scene.hpp"
#include "battle/home/room_picking.hpp"
#include "engine/display/display.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/home/hub/main_info_window.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "journeys/progress_journey.hpp"

namespace nightreap {
namespace {

size_t ItemCount() { return GoodsListManage::Instance().BackPackGoodsList.size(); }

/// Every item that the game holds, by view, as a restart would read them from the save.
std::vector<std::string> Bag() {
    const GoodsListManage& goods = GoodsListManage::Instance();
    std::vector<std::string> items;
    // The view's name leads each line, so an item that only moved from backpack to worn still
    // changes the result.
    const std::pair<const char*, const GoodsView*> views[] = {
        {"all", &goods.GoodsList}, {"backpack", &goods.BackPackGoodsList}, {"worn", &goods.CurEquipGoodsList}};
    for (const auto& [view, held] : views) {
        for (const auto& [id, item] : *held) {
            items.push_back(fmt::format("{} {}: {}★{} x{} at {}, parts {}, holes {}", view, id, item->goods_id,
                                        item->star, item->num, item->location, item->parts, item->holes));
        }
    }
    // Sorted, so that two bags compare equal whatever order the views list their items in.
    std::ranges::sort(items);
    return items;
}

int WindowsOverTheRoom() { return HomeScene::Current()->mainInfoWindow->GetWinNum(); }

class Draws : public ProgressJourney {
protected:
    void OpenDraw(std::string_view kind) {
        GoHome();
        Visit("zuozi02");
        Wait(1);
        Snap("kinds");
        Tap(kind);
    }

    /// Every kind of draw costs 1, or 9 for ten, and gives that prize.
    void DrawsGiveOnly(int goodsId, const std::string& star = "1") {
        // The only goods entry has probability "1", so there is nothing else to draw. The whole
        // betGoods table is replaced, so call this before the draw that should use it.
        OrderedMap<int, Shared<BetGoodsConfigVo>> draws;
        for (const int kind : {0, 1, 2}) {
            draws.Set(kind, Make<BetGoodsConfigVo>(
                                BetGoodsConfigVo{.type = kind, .cost1 = 1, .cost2 = 9, .star = star, .starpro = "1"}));
            draws.Get(kind)->goodsList.Set(goodsId,
                                           Make<BetGoodsVo>(BetGoodsVo{.goods_id = goodsId, .probability = "1"}));
        }
        UseTable("betGoods", draws);
    }

    /// The icon of the prize that stands under the pointer.
    Shared<engine::Texture> PrizeAtPointer() {
        Ref<Node> top;
        for (const Ref<Node>& sector : Find("mRoolPanel")->Children()) {
            if (!top || sector->Position().y > top->Position().y) top = sector;
        }
        // A wheel that stopped between two sectors would leave its highest one off the wheel's
        // middle.
        EXPECT_NEAR(top->Position().x, top->Parent()->Position().x, 0.001f);
        return engine::ui::At<engine::ui::Picture>(top, "img").texture();
    }

    /// Spins until the prize is shown, checks that it is the one under the pointer, and closes it.
    void Spin() {
        Tap("btnPay");
        // The second tap comes right after the first and must not buy another spin: after the free
        // spin the wheel test still expects at least the 600 cash it began with.
        Tap("btnPay");
        Node& prizes = Await("GetGoodsWin");
        Wait(1);
        Snap("won");
        EXPECT_EQ(prizes.GetInTree<WeaponItem>()->icon->texture(), PrizeAtPointer());
        Dismiss("GetGoodsWin");
    }
};

TEST_F(Draws, OneDrawRevealsItsPrizeAndTheWaitCanBeSkipped) {
    support::StageSave({.level = 5, .cash = 130, .items = {{10007}}});
    OpenDraw("btnCash");
    Wait(1);
    Snap("panel");
    const size_t before = ItemCount();
    Tap("betOneBtn");
    Wait(2);
    Snap("chest");
    EXPECT_FALSE(CanTap("MainInfoWindow/btnBack"));
    Wait(3.2f);
    Snap("chest-open");
    Await("gunInfo/row1");
    Wait(1);
    Snap("prize");
    EXPECT_EQ(Text("gunInfo/row1/Label"), "Attack");
    // 130 cash less 120 for one draw.
    EXPECT_EQ(Player().cash, 10);
    EXPECT_EQ(ItemCount(), before + 1);
    TapAnywhere();

    EXPECT_EQ(Text("labGold3"), "1/1");
    Tap("betMaterialBtn");
    // The unskipped reveal above was given over five seconds to open; skipped, it has three.
    Tap("btnSkip");
    Await("gunInfo/row1", 3);
    Wait(1);
    Snap("second-prize");
    TapAnywhere();
    EXPECT_EQ(Text("labGold3"), "0/1");

    // With 0/1 left, the tap must start no reveal, so no skip button appears and the way back
    // stays open.
    Tap("betMaterialBtn");
    Wait(1);
    EXPECT_FALSE(IsShown("btnSkip"));
    Back();
    AwaitGone("BetWindow");
}

TEST_F(Draws, TheRechargeListOpenedBeforeTheRevealKeepsTheTitleBar) {
    support::StageSave({.level = 5, .cash = 1000});
    OpenDraw("btnCash");
    const engine::Vec2 plus = PointOn("MainInfoWindow/btnAdd");
    const engine::Vec2 draw = PointOn("betOneBtn");
    // One finger on the draw, another on the "+"; the draw is asked for as the first lifts, and the recharge list
    // opens as the second does, a frame later.
    std::optional<Finger> onDraw(std::in_place, draw);
    Frame();
    std::optional<Finger> onPlus(std::in_place, plus);
    Frame();
    onDraw.reset();
    Frame();
    onPlus.reset();
    Await("CashShopWindow");
    // Longer than the reveal is given in the test above, so one that ran on behind the list would
    // have shown its stars or prize by now.
    Wait(10);
    Snap("recharge-over-draw");
    EXPECT_TRUE(CanTap("MainInfoWindow/btnBack"));
    EXPECT_FALSE(IsShown("stars"));
    EXPECT_FALSE(IsShown("gunInfo"));

    // Back at the draw, its reveal goes on and ends as it would have.
    Back();
    Await("gunInfo/row1", 15);
    Wait(1);
    Snap("reveal-after-recharge");
    EXPECT_FALSE(CanTap("MainInfoWindow/btnBack"));
    TapAnywhere();
    Await("betOneBtn");
    Back();
    AwaitGone("BetWindow");
    EXPECT_EQ(WindowsOverTheRoom(), 0);
}

TEST_F(Draws, TheShakenRevealLetsNoTouchThroughToTheRoom) {
    support::StageSave({.level = 5, .cash = 1000});
    OpenDraw("btnCash");
    // A full-screen window opened and closed over the draw leaves the draw over the room.
    Tap("MainInfoWindow/btnAdd");
    Await("CashShopWindow");
    Back();
    const float camera = Find("HomeObject")->Position().x;
    DragFrom(engine::ScreenSize() / 2.0f, {-400, 0}, 1);
    Wait(1);
    EXPECT_EQ(Find("HomeObject")->Position().x, camera) << "the room's camera moved under the draw";
    Tap("betOneBtn");
    Tap("btnSkip");

    // A touch that reached a room object could open a window, so the count is compared after the
    // reveal.
    const size_t windows = Find("Windows")->Children().size();
    // Each star shakes the interface, which uncovers an edge of the screen for a moment: the room's picking says
    // where.
    bool touched = false;
    const auto uncovered = []() -> std::optional<engine::Vec2> {
        const engine::Vec2 size = engine::ScreenSize();
        // Probes about 50 points along each of the four edges; the - 1 keeps the far ones on the
        // screen.
        for (float along = 0; along < 1; along += 0.02f) {
            for (const engine::Vec2 point :
                 {engine::Vec2(0, along * size.y), engine::Vec2(size.x - 1, along * size.y),
                  engine::Vec2(along * size.x, 0), engine::Vec2(along * size.x, size.y - 1)}) {
                if (PickRoomObject(point)) return point;
            }
        }
        return std::nullopt;
    };
    for (int frame = 0; frame < 600 && !IsShown("gunInfo/row1"); ++frame) {
        if (const auto point = uncovered()) {
            TapAt(*point);
            touched = true;
        }
        Frame();
    }
    // Without a touch in a gap, the window count below would prove nothing.
    EXPECT_TRUE(touched) << "the shake uncovered no room object";
    Wait(2);
    EXPECT_EQ(Find("Windows")->Children().size(), windows);
    TapAnywhere();
    Await("betOneBtn");
    EXPECT_TRUE(CanTap("MainInfoWindow/btnBack"));
    Back();
    AwaitGone("BetWindow");
}

TEST_F(Draws, TenDrawsAreLaidOutAsCells) {
    support::StageSave({.level = 5, .gold = 7200});
    OpenDraw("btnGold");
    const size_t before = ItemCount();
    Tap("betTenBtn");
    // Cells are numbered from 0, so [9] is the tenth, and awaiting it waits for the full set.
    Await("goodsContent/WeaponItem[9]");
    Wait(1);
    Snap("ten");
    EXPECT_EQ(Player().gold, 0);
    EXPECT_EQ(ItemCount(), before + 10);
    Tap("goodsContent/WeaponItem[3]");
    Await("WeaponTip");
    Wait(1);
    Snap("tip");
    Dismiss("WeaponTip");
    TapAnywhere();
    Back();
}

TEST_F(Draws, AGunDrawnWithItsPartsLeavesTheBagThatARestartReads) {
    support::StageSave({.level = 5, .cash = 130});
    DrawsGiveOnly(40500, "3");
    OpenDraw("btnCash");
    Tap("betOneBtn");
    Tap("btnSkip");
    Await("gunInfo/row1", 3);
    Wait(1);
    Snap("drawn-gun");
    // Only the gun was drawn: the parts that come on it are not shown as prizes of their own.
    TapAnywhere();
    Await("betOneBtn", 3);
    EXPECT_FALSE(IsShown("gunInfo"));
    // Taken after the reveal closes and before quitting. The text includes parts and holes, so a
    // gun that comes back from the save with different ones fails the comparison.
    const std::vector<std::string> bag = Bag();
    EXPECT_THAT(bag, testing::Contains(testing::HasSubstr("40500★3")));

    Quit();
    GoHome();
    EXPECT_EQ(Bag(), bag);
}

TEST_F(Draws, TenDrawsWithNothingToShowStillLeadBack) {
    support::StageSave({.level = 5, .gold = 100});
    DrawsGiveOnly(20001);
    OpenDraw("btnGold");
    Tap("betTenBtn");
    // The background is awaited, not a cell, because this prize is one with nothing to show.
    Await("goodsContentbg");
    EXPECT_FALSE(IsShown("btnSkip"));
    TapAnywhere();
    Back();
}

TEST_F(Draws, TheWheelSpinsFreeThenPaidAndStopsOnItsPrize) {
    support::StageSave({.level = 5, .cash = 600});
    GoHome();
    Tap("HomeInfoWindow/btnRotary");
    Wait(1);
    Snap("wheel");
    EXPECT_TRUE(IsShown("labFree"));
    Spin();
    // At least 600, not exactly 600: the prize itself may be cash.
    EXPECT_GE(Player().cash, 600);
    EXPECT_FALSE(IsShown("labFree"));

    // Each paid spin needs 300 cash, and prizes can pay some back, so the count is capped at 20.
    for (int spins = 0; Player().cash >= 300 && spins < 20; ++spins) Spin();
    const int cash = Player().cash;
    Tap("btnPay");
    Await("CashShopWindow");
    EXPECT_EQ(Player().cash, cash);
    Back();
    Tap("DRotary/closeBtn");
}

TEST_F(Draws, ClosingTheTurningWheelPaysItsPrizeOnce) {
    support::StageSave({.level = 5, .gold = 0, .cash = 300});
    // Uses up the free spin, so that this one costs the 300 cash.
    LocalDataManager::Instance().SaveFirstBet(1);
    GoHome();
    // Every sector pays the same, so that the prize is known.
    for (const Shared<ItemVO>& prize : DropTable::Instance().GetDropVOById(10015)->items) {
        // The shared table entries are changed in place, so this must happen before the spin picks
        // its prize. DROP_TYPE1 pays gold, as the balance below shows.
        prize->type = DropType::DROP_TYPE1;
        prize->num = 77;
    }
    Tap("HomeInfoWindow/btnRotary");
    Tap("btnPay");
    // Short enough that the wheel is still turning when it is closed.
    Wait(0.2f);
    Tap("DRotary/closeBtn");
    Wait(5);
    EXPECT_EQ(Player().cash, 0);
    // A prize lost on closing would leave 0, and one paid twice 154.
    EXPECT_EQ(Player().gold, 77);
}

}  // namespace
}  // namespace nightreap
