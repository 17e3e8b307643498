/*
 * Checks what the player pays and receives: shop, draws, mail, honour, gift packs, tasks and
 * skills, and the refusals that must cost nothing. Most suites are aliases of the same fixture, so
 * they differ in name only and start from the same small world. A test sends a command, compares
 * the reply's lists, then reads the player's values, often after a restart to show that the result
 * was saved. Expected totals are written as start value plus or minus each step.
 */
#include "framework/store/db_user_manager.hpp"
#include "localserver/server_fixture.hpp"
#include "net/net_manager.hpp"

namespace nightreap::localserver {
namespace {

using Shop = LocalServerTest;

TEST_F(Shop, ChargesTheChosenCurrency) {
    // The amount is added to the player's honour, and 4 is just what the rifle costs in that
    // currency.
    LocalManager::Instance().UpdatePlayer("honour", "4");
    for (const int currency : {0, 1, 2}) {
        EXPECT_THAT(Column(Ask<CCMD15019>(BUY_SHOP_GOODS, currency, kRifleOffer), "goods", "star"), ElementsAre(1));
    }
    // Currencies 0, 1 and 2 are gold, honour and cash. The rifle costs 200, 4 and 10 of them,
    // which leaves 800, 0 and 90.
    EXPECT_THAT((std::array{Held("gold"), Held("honour"), Held("cash")}), ElementsAre(800, 0, 90));
    Ask<CCMD15019>(BUY_SHOP_GOODS, 2, kEnergyOffer);
    EXPECT_EQ(Held("energy"), 40);
}

TEST_F(Shop, AUsedUpOfferLeavesTheListAndCannotBeBought) {
    EXPECT_EQ(Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kLimitedOffer)["shop"].Count(), 6);
    // The offer can be bought twice. The second purchase uses it up, so the list shrinks from 6 to
    // 5 and must stay that way after the restart.
    EXPECT_EQ(Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kLimitedOffer)["shop"].Count(), 5);
    Restart();
    EXPECT_EQ(Login()["shop"].Count(), 5);
    ExpectRefusal("", BUY_SHOP_GOODS, Make<CCMD15019>(0, kLimitedOffer));
}

TEST_F(Shop, TheRemoteOfferNeedsAGameServer) {
    ExpectRefusal("NET_NO_SERVER", BUY_SHOP_GOODS, Make<CCMD15019>(2, kRemoteOffer));
    // Anything still under way is settled first, so that the last check, which wants a busy
    // manager, can only be met by this purchase.
    game->Settle();
    NetManager::Instance().HTTP_CMD_URL = "http://localhost:1/";
    const Json reply =
        Json::Parse(LocalManager::Instance().HandleCMD(BUY_SHOP_GOODS, Make<CCMD15019>(2, kRemoteOffer)));
    EXPECT_FALSE(reply.Has("goods"));
    // The 20 cash is taken at once although the reply carries no goods yet; the request to the
    // game server is still pending.
    EXPECT_EQ(Held("cash"), 80);
    EXPECT_FALSE(NetManager::Instance().IsIdle());
}

using Draws = LocalServerTest;

// The request names the kind of draw, then 1 for a single or 2 for ten, then whether a ticket
// pays.
TEST_F(Draws, ArePaidWithCurrencyTicketOrFriendship) {
    EXPECT_EQ(Ask<CCMD15300>(BET_GOODS, 0, 1, 0)["goods"].Count(), 1);
    EXPECT_EQ(Held("gold"), 950);
    // This counter pays for draws of kind 2, one per draw, so 3 becomes 2.
    Loomkit::DBUserManager::Instance().DataBase().PlayADTimes = 3;
    Ask<CCMD15300>(BET_GOODS, 2, 1, 0);
    Give(kGoldTicket);
    // Ten guns and the ticket, beside the parts that come fitted on the guns.
    const std::vector<int> places = Column(Ask<CCMD15300>(BET_GOODS, 0, 2, 1), "goods", "location");
    EXPECT_EQ(std::ranges::count_if(places, [](int place) { return place != PART_ON_EQUIP; }), 11);
    Restart();
    EXPECT_EQ(Count(kGoldTicket), 0);
    // The ten draws were paid with the ticket, so gold stays where the first single draw left it.
    EXPECT_EQ(Held("gold"), 950);
    EXPECT_EQ(Loomkit::DBUserManager::Instance().DataBase().PlayADTimes, 2);
    // Twelve guns were drawn in all, but the task's count stops at its goal of 10.
    EXPECT_EQ(Task(kDrawTen).Int("num"), 10);
    EXPECT_EQ(Task(kDrawTen).Int("state"), TASK_FINISH);
}

TEST_F(Draws, OnlyFiveStarsAreAnnounced) {
    game->Settle();
    LocalManager::Instance().HandleCMD(BET_GOODS, Make<CCMD15300>(0, 2, 0));
    // An announcement would leave a request waiting, so an idle manager means that none was sent.
    // The next draw, of kind 1, must leave one.
    EXPECT_TRUE(NetManager::Instance().IsIdle());
    LocalManager::Instance().HandleCMD(BET_GOODS, Make<CCMD15300>(1, 1, 0));
    EXPECT_FALSE(NetManager::Instance().IsIdle());
}

using Mail = LocalServerTest;

TEST_F(Mail, OpeningAllPaysTheSoundOnesAndTellsOnceOfTheRest) {
    // The awards mix sound and broken ones: the parts are an id and an amount, or an id, a star
    // and an amount. Among them are an empty text, a word for an id, an unknown id, a negative
    // amount and 2147483648, one more than an int can hold.
    for (const char* award :
         {"1|70", "", "300|2|2", "2|0", "300|1", "x|1", "777|1|1", "1|-5", "400|0|6", "2|2147483648", "1|5"})
        PostMail(award);
    const Json reply = Ask<CCMD61001>(MAIL_GET_GOODS, -1);
    // Only the mail without an award stays unopened. Those that cannot be paid are closed like the
    // paid ones, so they do not come up again.
    EXPECT_THAT(Column(reply, "mail", "state"), ElementsAre(2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2));
    EXPECT_EQ(support::TakeErrors().size(), 5U);
    EXPECT_THAT(Column(reply, "goods", "goods_id"), ElementsAre(kHat, kHat, kScrap));
    EXPECT_THAT(Column(reply, "gotGoods", "num"), ElementsAre(70, 2, 1, 6, 5));
    // Five awards fail, yet the player is told only once.
    EXPECT_EQ(reply["info"].ToText(), "MAIL_GET_GOODS_SUCCESS\nMAIL_AWARD_UNPAID");

    // Opened by its own id, the mail without an award does get closed.
    EXPECT_THAT(Column(Ask<CCMD61001>(MAIL_GET_GOODS, 2), "mail", "state"), ElementsAre(2)) << "read, with no award";
    EXPECT_THAT(Column(Login(), "mail", "id"), IsEmpty());
    EXPECT_FALSE(Ask<CCMD61001>(MAIL_GET_GOODS, -1).Has("info"));
}

TEST_F(Mail, OneThatCannotBePaidIsRemovedWhenOpenedAndSaysSo) {
    FillBackpack();
    const int bad = PostMail("777|1|1");
    PostMail("300|1|1");
    // The backpack is full, but this award names unknown goods and would never fit. It is closed
    // instead of being kept for later.
    const Json reply = Ask<CCMD61001>(MAIL_GET_GOODS, bad);
    EXPECT_EQ(support::TakeErrors().size(), 1U);
    EXPECT_EQ(reply["info"].ToText(), "MAIL_AWARD_UNPAID");
    EXPECT_THAT(Column(reply, "mail", "state"), ElementsAre(2));
    Restart();
    // Mail ids are handed out in sequence, so bad + 1 is the hat's mail.
    EXPECT_THAT(Column(Login(), "mail", "id"), ElementsAre(bad + 1));
    ExpectRefusal("BACKPACK_IS_FULL", MAIL_GET_GOODS, Make<CCMD61001>(-1));
}

TEST_F(Mail, OpeningAllStopsAtWhatDoesNotFitAndKeepsWhatWasPaid) {
    FillBackpack();
    for (const char* award : {"1|70", "300|1|1", "2|5"}) PostMail(award);
    const Json reply = Ask<CCMD61001>(MAIL_GET_GOODS, -1);
    EXPECT_EQ(reply["info"].ToText(), "BACKPACK_IS_FULL");
    // The cash in the third mail needs no room, but opening stops at the hat before reaching it.
    EXPECT_THAT(Column(reply, "mail", "state"), ElementsAre(2, 1, 1));
    Restart();
    // The hat's mail now comes first, so nothing can be paid and the request is refused as a
    // whole. The 70 gold from before is neither lost nor paid again.
    ExpectRefusal("BACKPACK_IS_FULL", MAIL_GET_GOODS, Make<CCMD61001>(-1));
    EXPECT_EQ(Held("gold"), 1070);
}

TEST_F(Mail, AHugeAmountDoesNotWrapAround) {
    Ask<CCMD61001>(MAIL_GET_GOODS, PostMail("1|2147483647"));
    // The player already has 1000 gold, so the sum passes the largest int, 2147483647. Wrapped
    // around it would be negative.
    EXPECT_GT(Held("gold"), 2'000'000'000);
    Ask<CCMD61001>(MAIL_GET_GOODS, PostMail("400|1|2147483647"));
    EXPECT_GT(Count(kScrap), 2'000'000'000);
}

using Arena = LocalServerTest;

TEST_F(Arena, HonourFromTheGameServerStopsAtTheTopAndAtZero) {
    // A restart makes the manager anew, so it is asked for each time.
    LocalManager::Instance().UpdatePlayer("honour", "2147483647");
    LocalManager::Instance().UpdatePlayer("honour", "2147483647");
    Restart();
    EXPECT_GT(Held("honour"), 2'000'000'000);
    // Even from the top value the sum would be -1, so honour has to be held at zero.
    LocalManager::Instance().UpdatePlayer("honour", "-2147483648");
    Restart();
    EXPECT_EQ(Held("honour"), 0);
}

using GiftPacks = LocalServerTest;

TEST_F(GiftPacks, PayEveryPartAndRaiseTheVipLevelByOne) {
    // Pack 2 must leave the VIP level alone and record no payment, hence the null table.
    EXPECT_FALSE(Ask<CCMD30007>(GET_LIBAO, 2)["playerinfo"].Has("xslb"));
    EXPECT_TRUE(M("pay_total").IsNull());
    const Json pack = Ask<CCMD30007>(GET_LIBAO, 1);
    EXPECT_THAT(Column(pack, "goods", "star"), ElementsAre(3, 3));
    EXPECT_THAT(Column(pack, "gotGoods", "goods_id"), ElementsAre(GOODS_GOLD, kRifle));
    EXPECT_EQ(pack["new_level"].ToInt(), 2);
    EXPECT_EQ(pack["info"].ToText(), "VIP 1");
    EXPECT_EQ(pack["playerinfo"]["xslb"].ToInt(), 1);
    EXPECT_EQ(Bonus("attack"), 6);

    // One free cell is too few for two rifles, so they go out by mail as id 100, star 3, amount 2.
    // The VIP level still rises.
    FillBackpack(1);
    EXPECT_EQ(Ask<CCMD30007>(GET_LIBAO, 1)["mail"][0]["award"].ToText(), "100|3|2");
    EXPECT_EQ(Player().Int("vip"), 2);
}

using Tasks = LocalServerTest;

TEST_F(Tasks, AnAwardPaysOnceAndOpensTheFollowUp) {
    const int id = Task(kFirstFight).Int("id");
    ExpectRefusal("", GET_TASK_AWARD, Make<CCMD15608>(id));
    Win(101);
    // Marking as read changes the open task only. The finished one keeps its state, or its award
    // could no longer be claimed.
    Ask<CCMD15609>(GET_TASK_READ, std::vector{id, Task(kWaveTask).Int("id")});
    EXPECT_EQ(Task(kWaveTask).Int("state"), TASK_READ);
    EXPECT_EQ(Task(kFirstFight).Int("state"), TASK_FINISH);

    const Json reply = Ask<CCMD15608>(GET_TASK_AWARD, id);
    EXPECT_THAT(Column(reply, "goods", "goods_id"), ElementsAre(kRifle, kRifle, kScrap));
    EXPECT_THAT(Column(reply, "gotGoods", "num"), ElementsAre(25, 2, 5));
    EXPECT_EQ(reply["new_level"].ToInt(), 2);
    EXPECT_EQ(reply["task"][0]["state"].ToInt(), TASK_AWARD);
    EXPECT_EQ(Column(reply, "task", "task_id").back(), kOwnThreeGuns);
    // The two awarded rifles join the starting gun before the follow-up task is opened, so it is
    // finished from the start.
    EXPECT_EQ(Task(kOwnThreeGuns).Int("state"), TASK_FINISH) << "the player holds three guns already";
    EXPECT_EQ(Task(kPerfectCity2).Int("state"), TASK_NEW);
    ExpectRefusal("", GET_TASK_AWARD, Make<CCMD15608>(id));
}

TEST_F(Tasks, TheLevelStopsAtOneHundred) {
    SetLevel(99);
    Player().Add("exp", 30'000);
    BaseModle::CheckPlayerLevelUp(Player());
    EXPECT_EQ(Held("level"), 100);
    // Going from 99 to 100 takes 9900 experience. The other 20,100 stay with the player but buy no
    // further level.
    EXPECT_EQ(Held("exp"), 30'000 - 9900);
}

class Skills : public LocalServerTest {
protected:
    static Json Add(int id) { return Ask<CCMD15303>(BUY_SKILL, id); }
    // Works on skill 1 only. Type 0 pays gold for one level, type 1 pays cash up to the role's
    // level.
    static int Upgrade(int type) { return Ask<CCMD15303>(UPDATE_SKILL, 1, type)["skills"][0]["level"].ToInt(); }
    static std::vector<int> Statuses() { return Column(Login(), "skills", "status"); }
};

TEST_F(Skills, RiseByOneForGoldOrToTheRolesLevelForCash) {
    Add(1);
    SetLevel(5);
    EXPECT_EQ(Upgrade(0), 2);
    EXPECT_EQ(Held("gold"), 980);
    EXPECT_EQ(Upgrade(1), 5);
    EXPECT_EQ(Held("cash"), 100 - 3 - 4 - 5 - 6);
    SetLevel(12);
    // The role is at 12, but the skill ends at its own top of 10.
    EXPECT_EQ(Upgrade(1), 10) << "the top level is reached, not only paid for";
    ExpectRefusal("SKILL_UPGRADE_IS_TOP", UPDATE_SKILL, Make<CCMD15303>(1, 0));
}

TEST_F(Skills, OnlyANewActionSkillTakesTheFourthSlot) {
    // Adding skill 2 a second time creates no second row, so there are five statuses.
    for (const int id : {1, 2, 3, 4, kPassiveSkill, 2}) Add(id);
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 1, 1, 1));
    // Four action skills can be on at once. The new one pushes out skill 4, and the passive skill
    // takes no slot.
    EXPECT_THAT(Column(Add(5), "skills", "skill_id"), ElementsAre(4, 5));
    // Type 3 toggles. Skill 4 comes on and displaces 5, the passive skill goes off and on again,
    // and skill 1 goes off.
    for (const int id : {4, kPassiveSkill, kPassiveSkill, 1}) Ask<CCMD15303>(UPDATE_SKILL, id, 3);
    EXPECT_THAT(Statuses(), ElementsAre(0, 1, 1, 1, 1, 0));
    Restart();
    // Buying an owned skill switches it back on. Only three action skills were on, so nothing has
    // to give way.
    Add(1);
    Restart();
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 1, 1, 1, 0));
}

using Refusals = LocalServerTest;

TEST_F(Refusals, CostNothingWhenThePlayerIsPoor) {
    const int stock = Give(kStock), topGun = Give(kRifle, 5), maxedGun = Give(kRifle);
    Item(maxedGun).SetReal("stren_num", 10);
    // The stock is mounted while nothing stands in the way, so that taking it off can later fail
    // for lack of gold.
    Ask<CCMD15301>(WEAPON_PARTS, kWielded, stock, 0, 1);
    Ask<CCMD15303>(BUY_SKILL, 1);
    ExpectRefusal("ROLE_LEVEL_NOT_REACH", UPDATE_SKILL, Make<CCMD15303>(1, 0));
    ExpectRefusal("ROLE_LEVEL_NOT_REACH", GOODS_STREN, Make<CCMD15062>(kWielded, 0));
    SetLevel(3);
    // Taking off a part and raising the skill cost 20 gold each, so 19 is one short. One cash is
    // likewise below the 2 for a strengthening.
    Player().SetReal("gold", 19);
    Player().SetReal("cash", 1);
    // An empty text means a refusal without a tip. For the request of 1 << 30 pieces, four scraps
    // each make 2 to the power of 32, which is 0 in 32 bits, so a price worked out in an int would
    // look affordable.
    const std::tuple<const char*, int, Shared<BaseCommand>> cases[] = {
        {"GOLD_NOT_ENOUGH", BUY_SHOP_GOODS, Make<CCMD15019>(0, kRifleOffer)},
        {"HONOUR_NOT_ENOUGH", BUY_SHOP_GOODS, Make<CCMD15019>(1, kRifleOffer)},
        {"CASH_NOT_ENOUGH", BUY_SHOP_GOODS, Make<CCMD15019>(2, kRifleOffer)},
        {"GOLD_NOT_ENOUGH", UPDATE_SKILL, Make<CCMD15303>(1, 0)},
        {"CASH_NOT_ENOUGH", UPDATE_SKILL, Make<CCMD15303>(1, 1)},
        {"GOLD_NOT_ENOUGH", WEAPON_PARTS, Make<CCMD15301>(kWielded, stock, 0, 2)},
        {"GOLD_NOT_ENOUGH", GOODS_STREN, Make<CCMD15062>(kWielded, 0)},
        {"CASH_NOT_ENOUGH", GOODS_STREN, Make<CCMD15062>(kWielded, 1)},
        {"GOODS_STREN_ERROR1", GOODS_STREN, Make<CCMD15062>(999, 0)},
        {"GOODS_STREN_ERROR4", GOODS_STREN, Make<CCMD15062>(maxedGun, 0)},
        {"CASH_NOT_ENOUGH", GOODS_WASH, Make<CCMD15130>(kWielded, 2)},
        {"GOODS_UPSTAR_NOT_ENOUGH", UP_EQUIP_STAR, Make<CCMD15020>(kWielded)},
        {"IS_TOP_STAR", UP_EQUIP_STAR, Make<CCMD15020>(topGun)},
        {"GOLD_NOT_ENOUGH", COMPOSE_GOODS, Make<CCMD15307>(kScrapRow, 1)},
        {"MATERIAL_NOT_ENOUGH", COMPOSE_GOODS, Make<CCMD15307>(kScrapRow, 1 << 30)},
        {"", COMPOSE_GOODS, Make<CCMD15307>(kScrapRow, -1)},
        {"UPGRADE_NOT_ENOUGH", USE_DAOJU, Make<CCMD15030>(kManualRow, 2)},
        {"GOLD_NOT_ENOUGH", BET_GOODS, Make<CCMD15300>(0, 1, 0)},
        {"CASH_NOT_ENOUGH", BET_GOODS, Make<CCMD15300>(1, 1, 0)},
        {"LOVE_NOT_ENOUGH", BET_GOODS, Make<CCMD15300>(2, 1, 0)},
        {"MATERAIL_NOT_ENOUGH", BET_GOODS, Make<CCMD15300>(1, 1, 1)},
        {"", DIALY_CHECK_IN, Make<CCMD61000>("13_1")},
    };
    // The cases share one player, so each relies on the refusals before it having changed nothing.
    for (const auto& [error, cmd, request] : cases) ExpectRefusal(error, cmd, request);

    Item(kScrapRow).SetReal("num", 0);
    // Gold is short as well, but the missing material is what gets reported.
    ExpectRefusal("GOODS_STREN_ERROR3", GOODS_STREN, Make<CCMD15062>(kWielded, 0));
    ExpectRefusal("POLISH_GOODS_ERROR2", GOODS_WASH, Make<CCMD15130>(kWielded, 1));
    EXPECT_FALSE(LocalManager::Instance().MakeLocalCost(2));
    EXPECT_TRUE(LocalManager::Instance().MakeLocalCost(1));
    EXPECT_EQ(Held("cash"), 0);
}

TEST_F(Refusals, CostNothingWhenTheBackpackIsFull) {
    // The win finishes the task, so that its award below can only be refused for lack of room.
    Win(101);
    // Nine free cells are one too few for a draw of ten.
    FillBackpack(9);
    ExpectRefusal("BACKPACK_IS_FULL", BET_GOODS, Make<CCMD15300>(0, 2, 0));
    FillBackpack();
    for (const int offer : {kRifleOffer, kLimitedOffer, kCheapHatOffer}) {
        ExpectRefusal("BACKPACK_IS_FULL", BUY_SHOP_GOODS, Make<CCMD15019>(0, offer));
    }
    ExpectRefusal("BACKPACK_IS_FULL", GET_TASK_AWARD, Make<CCMD15608>(Task(kFirstFight).Int("id")));
    ExpectRefusal("BACKPACK_IS_FULL", GET_FUBEN_AWARD, Make<CCMD30003>(1, 9));
    ExpectRefusal("BACKPACK_IS_FULL", DIALY_CHECK_IN, Make<CCMD61000>("3_2"));
}

}  // namespace
}  // namespace nightreap::localserver
