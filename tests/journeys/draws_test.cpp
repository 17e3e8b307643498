#include "engine/ui/kit.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "journeys/progress_journey.hpp"

namespace nightreap {
namespace {

size_t ItemCount() { return GoodsListManage::Instance().BackPackGoodsList.size(); }

class Draws : public ProgressJourney {
protected:
    void OpenDraw(std::string_view kind) {
        GoHome();
        Visit("zuozi02");
        Wait(1);
        Snap("kinds");
        Tap(kind);
    }

    /// The icon of the prize that stands under the pointer.
    Shared<engine::Texture> PrizeAtPointer() {
        Ref<Node> top;
        for (const Ref<Node>& sector : Find("mRoolPanel")->Children()) {
            if (!top || sector->Position().y > top->Position().y) top = sector;
        }
        EXPECT_NEAR(top->Position().x, top->Parent()->Position().x, 0.001f);
        return engine::ui::At<engine::ui::Picture>(top, "img").texture();
    }

    /// Spins until the prize is shown, checks that it is the one under the pointer, and closes it.
    void Spin() {
        Tap("btnPay");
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
    EXPECT_EQ(Player().cash, 10);
    EXPECT_EQ(ItemCount(), before + 1);
    TapAnywhere();

    EXPECT_EQ(Text("labGold3"), "1/1");
    Tap("betMaterialBtn");
    Tap("btnSkip");
    Await("gunInfo/row1", 3);
    Wait(1);
    Snap("second-prize");
    TapAnywhere();
    EXPECT_EQ(Text("labGold3"), "0/1");

    Tap("betMaterialBtn");
    Wait(1);
    EXPECT_FALSE(IsShown("btnSkip"));
    Back();
    AwaitGone("BetWindow");
}

TEST_F(Draws, TenDrawsAreLaidOutAsCells) {
    support::StageSave({.level = 5, .gold = 7200});
    OpenDraw("btnGold");
    const size_t before = ItemCount();
    Tap("betTenBtn");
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

TEST_F(Draws, TenDrawsWithNothingToShowStillLeadBack) {
    support::StageSave({.level = 5, .gold = 100});
    OrderedMap<int, Shared<BetGoodsConfigVo>> hatsOnly;
    for (const int kind : {0, 1, 2}) {
        hatsOnly.Set(kind, Make<BetGoodsConfigVo>(
                               BetGoodsConfigVo{.type = kind, .cost1 = 1, .cost2 = 9, .star = "1", .starpro = "1"}));
        hatsOnly.Get(kind)->goodsList.Set(20001, Make<BetGoodsVo>(BetGoodsVo{.goods_id = 20001, .probability = "1"}));
    }
    UseTable("betGoods", hatsOnly);
    OpenDraw("btnGold");
    Tap("betTenBtn");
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
    EXPECT_GE(Player().cash, 600);
    EXPECT_FALSE(IsShown("labFree"));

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
    LocalDataManager::Instance().SaveFirstBet(1);
    GoHome();
    // Every sector pays the same, so that the prize is known.
    for (const Shared<ItemVO>& prize : DropTable::Instance().GetDropVOById(10015)->items) {
        prize->type = DropType::DROP_TYPE1;
        prize->num = 77;
    }
    Tap("HomeInfoWindow/btnRotary");
    Tap("btnPay");
    Wait(0.2f);
    Tap("DRotary/closeBtn");
    Wait(5);
    EXPECT_EQ(Player().cash, 0);
    EXPECT_EQ(Player().gold, 77);
}

}  // namespace
}  // namespace nightreap
