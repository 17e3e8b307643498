/*
 * Checks how the local server makes an account and its role, and what a login does to the tables
 * of older saves. Stored numbers are masked: a row keeps a random number, and its values are
 * stored with that number added, so the tests look at raw and at true values. One group strips the
 * masking and logs in to see it put back, and the last one covers a correction that lowers the
 * attack of goods a single time.
 */
#include "engine/io/files.hpp"
#include "localserver/rules/masking.hpp"
#include "localserver/server_fixture.hpp"

namespace nightreap::localserver {
namespace {

using Account = NoRoleTest;

TEST_F(Account, IsMadeOnceAndHasNoRoleAtFirst) {
    const Json account = Ask<CCMD90000>(GET_ACCOUNT, "first");
    // A second request, even with another argument, has to bring back the same account.
    EXPECT_EQ(Ask<CCMD90000>(GET_ACCOUNT, "second"), account);
    Ask<CCMD12005>(ENTER_SCENE, 0, 100);
    EXPECT_EQ(Login().Write(), R"({"session_id":0})");
    EXPECT_EQ(LocalManager::Instance().GetPlayerInfo() + LocalManager::Instance().GetPlayerEquipInfo(), "");
}

TEST_F(Account, ARoleIsCreatedOnlyOnceAndOnlyWithAName) {
    EXPECT_EQ(Ask(CREATE_ROLE, Role("")).Write(), R"({"info":"CREATE_RLOE_FAILED"})");
    EXPECT_EQ(Ask(CREATE_ROLE, Role()).Write(),
              R"({"id":0,"status":0,"realm":0,"level":1,"nickname":"Ada","career":1,"sex":1,"error":""})");
    // The copy of the tables shows that a refused creation writes nothing.
    const auto created = AllTables();
    EXPECT_EQ(Ask(CREATE_ROLE, Role("Bob")).Write(), R"({"info":"CREATE_RLOE_FAILED"})");
    EXPECT_EQ(AllTables(), created);

    const Json login = Login();
    EXPECT_THAT(Column(login, "goods", "goods_id"), ElementsAre(kRifle, kScrap, kManual));
    EXPECT_THAT(Column(login, "goods", "location"), ElementsAre(ON_EQUIP, IN_BACKPACK, IN_BACKPACK));
    EXPECT_EQ(Count(kScrap), 10);
    EXPECT_EQ(Count(kManual), 1);
    EXPECT_EQ(Held("attack"), 110);
    EXPECT_EQ(Held("att_distan"), 8);
    EXPECT_EQ(login["playerinfo"]["weapon"]["gunbody"].ToInt(), kRifle);
    EXPECT_THAT(Player().Int(RAND_NUM_NAME), testing::AllOf(testing::Ge(100), testing::Lt(2000)));
    // The raw gold is the true 1000 plus the player's number: with 250, for example, 1250 is
    // stored.
    EXPECT_EQ(Player().Int("gold"), 1000 + Player().Int(RAND_NUM_NAME));
}

TEST_F(Account, CommandsWithoutAnAnswerSayNothingAndUnknownOnesFail) {
    for (const int cmd : {GET_GOODS_LIST, GET_SHOP_GOODS_LIST, GET_ALL_TASK, MAIL_GET_MAILINO, VIEW_UPPOWER}) {
        // These commands are known and answer with an empty string, whereas the unknown 12345
        // below throws.
        EXPECT_EQ(LocalManager::Instance().HandleCMD(cmd, {}), "");
    }
    EXPECT_THROW(Ask(12345), Error);
}

/// Rewrites the tables as they were before there was masking.
class OldSave : public LocalServerTest {
protected:
    static void Unmask() {
        for (const Row& row : M("goods")) BaseModle::AddRandNum(row, false);
        // Real() gives the value without the mask, and Set() writes it back as it is.
        for (const Row& row : M("goods_attribute")) row.Set("fieldvalue", row.Real("fieldvalue"));
        ShiftStats(Player(), -Player().Int(RAND_NUM_NAME));
        for (const char* field : {"level", "cash", "gold", "love", "honour", "energy", "exp"})
            Player().Set(field, Held(field));
        // The number is removed last, because ShiftStats above still takes its amount from it.
        Json(Player()).Remove(RAND_NUM_NAME);
        for (const char* table : {"goods", "goods_attribute"}) {
            for (const Row& row : M(table)) Json(row).Remove(RAND_NUM_NAME);
        }
    }
};

TEST_F(OldSave, IsMaskedAtLoginAndKeepsItsValues) {
    Ask<CCMD15030>(EQUITMENT_GOODS, Give(kHat, 2), 1);
    AddGoodsAttribute(kWielded, GOODS_ATT_POLISH, "t_attack", 1000);
    Player().Set("newstep", 5);
    Unmask();
    const Json login = Login();
    EXPECT_EQ(Held("gold"), 1000);
    // The smallest masking number is 100, so a true 1000 is stored as at least 1100.
    EXPECT_GE(Player().Int("gold"), 1100);
    EXPECT_EQ(Count(kScrap), 10);
    EXPECT_EQ(Bonus("attack"), 450 + 11);
    EXPECT_FALSE(M("goods_attribute").Last().Has(RAND_NUM_NAME));
    EXPECT_THAT(Column(login, "newstep", "key"), ElementsAre(1, 8));
}

TEST_F(OldSave, WithoutARoleIsMaskedOnlyOnce) {
    Give(kHat, 2);
    Unmask();
    M("player").Clear();
    Login();
    // The second login is the point: masking values that are masked already would shift the count
    // of 10 and the attack of 450.
    Login();
    EXPECT_EQ(Count(kScrap), 10);
    EXPECT_EQ(M("goods_attribute").Last().Real("fieldvalue"), 450);
}

using AttackCorrection = LocalServerTest;

TEST_F(AttackCorrection, LowersAttackPropertiesOnceAndNeverBelowZero) {
    // Level 40 allows 800 and the player has 500; level 41 allows less than the player has.
    for (const auto& [level, corrected] : {std::pair{40, 300}, {41, 0}}) {
        SetLevel(level);
        // Clearing the table lets the correction run again for the second level; otherwise it is
        // made once for a save.
        M("revisedgoods").Clear();
        const int hat = Give(kHat, 2);
        Login();
        // The hat comes with 450. At level 40 there is room for 800 - 500 = 300, so it drops to
        // 300; at level 41 there is no room and it stops at 0.
        EXPECT_EQ(Item(hat).Text("randpro"), fmt::format("attack|{}", corrected));
        EXPECT_EQ(M("goods_attribute").Last().Real("fieldvalue"), corrected);
        const int later = Give(kHat, 2);
        Login();
        // Goods received after the correction keep their full value.
        EXPECT_EQ(Item(later).Text("randpro"), "attack|450");
    }
}

}  // namespace
}  // namespace nightreap::localserver
