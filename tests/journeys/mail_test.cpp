#include "game/data/drops/drop_table.hpp"
#include "game/data/state/mail_manager.hpp"
#include "journeys/progress_journey.hpp"

namespace nightreap {
namespace {

using Mail = ProgressJourney;

TEST_F(Mail, IsTakenOneByOneOrAllAtOnce) {
    support::StageSave({.gold = 0, .cash = 0, .mailAwards = {"40100|3|1", "", "2|100", "1|500"}});
    GoHome();
    Tap("HomeInfoWindow/btnMail");
    Wait(1);
    Snap("empty");
    EXPECT_TRUE(IsShown("btnRongYu/notice") && !IsShown("btnXianShi/notice"));
    Tap("btnRongYu");
    Snap("list");
    const auto tapFirst = [&] { Tap("ListContent/" + Find("MailWindow/ListContent")->Child(0).name); };

    tapFirst();
    Wait(1);
    Snap("gun");
    EXPECT_TRUE(IsShown("goodsbg/Star3") && !IsShown("goodsbg/Star4"));
    Tap("MailDetailWindow/btnGetGoods");
    Dismiss("GetGoodsWin");
    EXPECT_FALSE(IsShown("MailDetailWindow"));
    EXPECT_EQ(Held(40100), 1);

    // Reading a plain letter takes it.
    tapFirst();
    Wait(1);
    EXPECT_EQ(MailManager::Instance().mailList.size(), 2);
    Tap("MailDetailWindow/closeBtn");

    Tap("MailWindow/btnGetAllGoods");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Player().cash, 100);
    EXPECT_EQ(Player().gold, 500);
    EXPECT_FALSE(IsShown("btnRongYu/notice"));
    Tap("MailWindow/btnGetAllGoods");
    Wait(1);
    EXPECT_FALSE(IsShown("GetGoodsWin"));
}

TEST_F(Mail, KeepsAFightsGearUntilTheBackpackHasRoom) {
    constexpr int kHat = 20001, kBoots = 23001, kBackpackCells = 60;
    support::StageSave(
        {.level = 20, .items = std::vector(kBackpackCells, support::StagedSave::Item{kHat}), .clearedUpTo = 104});
    GoHome();
    // Every monster of the map drops boots.
    DropVO& drops = *DropTable::Instance().GetDropVOById(1041);
    drops.droppro = 100;
    for (const Shared<ItemVO>& item : drops.items) item->probability = item->goods_id == kBoots ? drops.basepro : 0;

    Visit("ditu01");
    for (const char* step : {"city1", "content/104", "MapInfo/btnStart", "Other/btnStart"}) Tap(step);
    Await("ControlPanelWindow");
    AwaitGone("SceneLoadingWnd");
    Wait(4);
    Tap("btnAutoAttack");
    Await("FightOverPanel", 300);
    Wait(4);
    Tap("FightOverPanel/btnBack");
    Await("FuBenWindow");
    Tap("FuBenWindow/closeBtn");
    Tap("WorldMap/closeBtn");
    const auto& mails = MailManager::Instance().mailList;
    const size_t sent = mails.size();
    ASSERT_GT(sent, 0);

    Tap("HomeInfoWindow/btnMail");
    ExpectRefusal("MailWindow/btnGetAllGoods", "BACKPACK_IS_FULL");
    EXPECT_EQ(Held(kBoots), 0);
    Tap("MailWindow/closeBtn");

    // Putting on a hat frees one cell.
    Visit("shubao01");
    Tap("tabs/btn3");
    Tap("PageGrid/icon");
    Order("WeaponTip/btn1");
    Back();
    Tap("HomeInfoWindow/btnMail");
    Tap("btnRongYu");
    Snap("gear");
    Tap("MailWindow/btnGetAllGoods");
    Dismiss("GetGoodsWin");

    ComeBackLater();
    EXPECT_EQ(Held(kBoots), 1);
    EXPECT_EQ(MailManager::Instance().mailList.size(), sent - 1);
}

}  // namespace
}  // namespace nightreap
