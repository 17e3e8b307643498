/*
 * Takes mails that come from three sources, the staged save, a fight and an edited server reply,
 * and checks what each leaves behind. The tests work through the mail window's buttons, then
 * compare the mail list with the goods, gold and cash held. Each step builds on the one before,
 * since a mail that is taken leaves the list.
 */
#include "game/data/config/language_manager.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/mail_manager.hpp"
#include "hud/core/floating/flow_font_tips.hpp"
#include "journeys/progress_journey.hpp"
#include "support/online_journey.hpp"

namespace nightreap {
namespace {

using Mail = ProgressJourney;

TEST_F(Mail, IsTakenOneByOneOrAllAtOnce) {
    // Gold and cash start at zero, so the sums checked at the end are exactly the awards: 100 cash
    // from "2|100" and 500 gold from "1|500".
    support::StageSave({.gold = 0, .cash = 0, .mailAwards = {"40100|3|1", "", "2|100", "1|500"}});
    GoHome();
    Tap("HomeInfoWindow/btnMail");
    Wait(1);
    Snap("empty");
    EXPECT_TRUE(IsShown("btnRongYu/notice") && !IsShown("btnXianShi/notice"));
    Tap("btnRongYu");
    Snap("list");
    // The first row's name is looked up at each call, because taking a mail changes which row is
    // first.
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
    // Four staged mails less the gun and the letter leave the two that pay money.
    EXPECT_EQ(MailManager::Instance().mailList.size(), 2);
    Tap("MailDetailWindow/closeBtn");

    Tap("MailWindow/btnGetAllGoods");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Player().cash, 100);
    EXPECT_EQ(Player().gold, 500);
    EXPECT_FALSE(IsShown("btnRongYu/notice"));
    // With nothing left to take, the same button must not open the award window again.
    Tap("MailWindow/btnGetAllGoods");
    Wait(1);
    EXPECT_FALSE(IsShown("GetGoodsWin"));
}

TEST_F(Mail, KeepsAFightsGearUntilTheBackpackHasRoom) {
    constexpr int kHat = 20001, kBoots = 23001, kBackpackCells = 60;
    // Sixty hats fill the sixty cells, so the boots won have no room and must come by mail.
    support::StageSave(
        {.level = 20, .items = std::vector(kBackpackCells, support::StagedSave::Item{kHat}), .clearedUpTo = 104});
    GoHome();
    // Every monster of the map drops boots.
    DropVO& drops = *DropTable::Instance().GetDropVOById(1041);
    drops.droppro = 100;
    // Everything but boots gets zero, so the gear that arrives is known beforehand.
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
    // Copied as a number because the list shrinks later; were it zero, `sent - 1` would wrap
    // round.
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
    // One free cell takes one pair of boots, so one mail goes and the rest stay: of five, four.
    EXPECT_EQ(MailManager::Instance().mailList.size(), sent - 1);
}

using MailFromTheServer = support::OnlineJourney;

TEST_F(MailFromTheServer, ThatCannotBePaidIsPutAwayAndThePlayerToldOnce) {
    // The game server sends each mail once, with the poll.
    const auto sent = std::make_shared<std::atomic<bool>>(false);
    // Copies of the lambda share this flag. `exchange` returns the old value, so the first poll
    // adds the mails and later ones leave the reply alone, even after the game is restarted below.
    EditReplies(NetWorkCMD::GET_NOTICE_MESSAGE, [sent](Json& reply) {
        if (sent->exchange(true)) return;
        const Json mails = Json::Array();
        int id = 900;
        // Only the last award can be paid. 4294967296 is 2^32, which no 32-bit integer holds; cut
        // to 32 bits it would turn into 0.
        for (const char* award : {"777|1|1", "1|-5", "2|4294967296", "1|50"}) {
            mails.Add(Json::Object({{"id", ++id},
                                    {"type", MailType::FRIEND},
                                    {"title", award},
                                    {"content", "Odd"},
                                    {"award", award},
                                    {"state", MailState::NEW},
                                    {"sendtime", 0}}));
        }
        reply.Set("mail", mails);
    });
    support::StageSave({.level = 6, .gold = 0});
    GoHome();
    const auto& mails = MailManager::Instance().mailList;
    ASSERT_TRUE(WaitUntil([&] { return mails.size() == 4; }, 30));
    Tap("HomeInfoWindow/btnMail");
    Wait(0.5f);
    Snap("list");

    ExpectError("cannot be paid");
    Tap("MailWindow/btnGetAllGoods");
    Await("GetGoodsWin");
    Wait(0.5f);
    Snap("told");
    EXPECT_EQ(FontTipsManager::Instance().tipsCls->Host().GetInTree<ui::Label>()->text(), TextOf("MAIL_AWARD_UNPAID"));
    EXPECT_TRUE(mails.empty());
    // Zero plus 50: the award of -5 has taken nothing away.
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->gold, 50);

    Quit();
    GoHome();
    // Leaves time for polls after the restart, so a mail that came back or was paid twice would
    // show.
    Wait(12);
    EXPECT_TRUE(MailManager::Instance().mailList.empty());
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->gold, 50);
}

}  // namespace
}  // namespace nightreap
