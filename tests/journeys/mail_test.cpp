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

}  // namespace
}  // namespace nightreap
