/*
 * Tests the windows that tell the player what was gained: rewards, decomposed materials and a new
 * level. Each test opens a window, hands it its data in one call, lets frames run and then reads
 * the labels. The rewards window also stops the battle's AI while it is open and reports its
 * closing through a callback, so that test follows both.
 */
#include "battle/ai/base_ai_controller.hpp"
#include "game/data/config/equip_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/rewards/de_compose_material_window.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "hud/items/rewards/player_level_up_win.hpp"
#include "support/item_window_test.hpp"
#include "support/ui_stage.hpp"

namespace nightreap {
namespace {

using support::UiStage;
using Rewards = support::ItemWindowTest;

TEST_F(Rewards, ShowMoneyAndItemsAndHoldUpTheBattleUntilATap) {
    constexpr int kGold = 1;
    // Seven drinks are already owned, so a label of X2 shows that the reward is counted and not
    // the stock.
    Give(kDrink, {.num = 7});
    Give(kGoodRifle, {.star = 2});
    int closings = 0;
    Open<GetGoodsWin>("GetGoodsWin")->SetData({{kGold, 100}, {kDrink, 2}, {kGoodRifle, 1}}, [&] { ++closings; });
    Play();
    Shot("rewards");
    EXPECT_TRUE(BaseAIController::isStop());
    Node& row = At("goodsList");
    // Items stand 96 apart, so a row of three starts at -96 to be centred. That puts the drink at
    // 0, where the tap below lands.
    EXPECT_EQ(row.LocalPosition().x, -96);
    EXPECT_EQ(ui::TextOf(row.Child(0), "labCount"), " x100");
    EXPECT_EQ(ui::TextOf(row.Child(1), "labCount"), "X2");
    EXPECT_EQ(ui::TextOf(row.Child(2), "labCount"), "");

    UiStage::Tap({0, 0});
    Play();
    EXPECT_EQ(Text("txtName"), "Energy Drink");
    UiStage::Tap({500, -300});
    EXPECT_EQ(closings, 0) << "that tap closed only the tip";
    UiStage::Tap({500, -300});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(BaseAIController::isStop());
}

TEST_F(Rewards, MaterialsBeyondTheSixteenthAreLeftOut) {
    OrderedMap<int, Shared<MaterialDeComposeVO>> materials;
    // The count equals the position in the list, so the 16 in the last cell proves that the 17th
    // entry was dropped and not the first.
    for (int i = 1; i <= 17; ++i) materials.Set(i, Make<MaterialDeComposeVO>(MaterialDeComposeVO{kSteel + i % 3, i}));
    Open<DeComposeMaterialWindow>("DeComposeMaterialWindow")->ShowSelGoodsList(materials);
    Play();
    EXPECT_EQ(ui::TextOf(At("listTr").Child(15), "labCount"), "16");
    Tap("listTr/11002");
    Play();
    EXPECT_EQ(Text("txtName"), "Forged Steel");
}

TEST_F(Rewards, ALevelUpComparesBothLevels) {
    Open<PlayerLevelUpWin>("PlayerLevelUpWin")->ShowData(9, 10);
    Play(0.8f);
    Shot("level_up");
    // Read from the level table, so the expected texts follow the configuration.
    const auto energyAt = [](int level) { return EquipManager::Instance().GetPlayerLevelVO(level)->energy; };
    EXPECT_EQ(Text("labOldLevel") + Text("labNewLevel"), "Lv.9Lv.10");
    EXPECT_EQ(Text("labOldEneger"), fmt::format("Max energy {}", energyAt(9)));
    EXPECT_EQ(Text("labNewEneger"), fmt::format("Max energy {}", energyAt(10)));
    Tap("btnOK");
    EXPECT_FALSE(IsShown("PlayerLevelUpWin"));
}

}  // namespace
}  // namespace nightreap
