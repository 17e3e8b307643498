/*
 * Checks the local server's item commands from both sides: the reply a client would get and the
 * rows the save holds afterwards. A test hands out goods, sends a command, picks fields out of the
 * JSON reply, then reads items, player values and bonuses back. The steps of a test share one
 * player, so expected numbers build on earlier steps and reordering them changes the sums. Where
 * content is swapped out, the manager is initialised again before the next command.
 */
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "localserver/server_fixture.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

// In the equip and parts requests 1 puts on and 2 takes off. The helpers send only 1, so the tests
// spell out the taking off.
class Goods : public LocalServerTest {
protected:
    static Json Equip(int gid) { return Ask<CCMD15030>(EQUITMENT_GOODS, gid, 1); }
    static Json Attach(int pid, int hole) { return Ask<CCMD15301>(WEAPON_PARTS, kWielded, pid, hole, 1); }
    // Type 1 sells and type 2 decomposes. Only the selling test passes counts; decomposing goes by
    // the listed row ids.
    static Json Convert(int type, std::vector<int> ids, std::vector<int> counts = {}) {
        return Ask<CCMD15306>(SALE_DECOM_GOODS, type, ids, counts);
    }
    static int SkillStatus(int id) { return BaseModle::GetPlayerSkill(id)->Int("status"); }
};

TEST_F(Goods, NewEquipmentIsRolledScaledAndGivenItsParts) {
    // The set keeps the rolls sorted, so its ends are the lowest and highest attack. Both 40 and
    // 59 must turn up among the 200 guns, which catches a range that is too narrow as well as one
    // too wide.
    std::set<int> attacks;
    for (const Row& gun : BaseModle::GiveGoods(kShotgun, 1, 200)) attacks.insert(gun.Real("attack"));
    EXPECT_EQ(*attacks.begin(), 40);
    EXPECT_EQ(*attacks.rbegin(), 59);
    EXPECT_EQ(M("goods").Last().Text("parts"), "200|203");
    // Two parts on each of the 200 guns make 400 rows.
    EXPECT_EQ(BaseModle::getGoodsByLocation(PART_ON_EQUIP).Count(), 400);
    EXPECT_EQ(Item(Give(kRifle, 3)).Real("attack"), 150);
    // The collection holds a goods id and star once: the starting rifle, the one-star shotgun and
    // the three-star rifle, however many shotguns came.
    EXPECT_EQ(M("player_tujian").Count(), 3);
}

TEST_F(Goods, MaterialsStackAndAttributesAreSaved) {
    // A stack below zero counts as empty: five added to -3 must give 5, not 2, and land in the
    // same row.
    Item(kScrapRow).SetReal("num", -3);
    EXPECT_EQ(Give(kScrap, 1, 5), kScrapRow);
    EXPECT_EQ(Count(kScrap), 5);
    const int hat = Give(kHat, 2);
    Give(kHat, 1);
    Ask(GET_GOODS_LIST);
    // The hat is put on only after the restart, so its bonus has to come from attributes that
    // reached the save.
    Restart();
    Equip(hat);
    EXPECT_EQ(Bonus("attack"), 450);
}

TEST_F(Goods, EquippingReplacesWhatIsWornInTheSamePlace) {
    const int shotgun = Give(kShotgun);
    EXPECT_EQ(Equip(Give(kHat))["oldId"].ToInt(), 0);
    const Json swapped = Equip(shotgun);
    EXPECT_EQ(swapped["oldId"].ToInt(), kWielded);
    // The reply lists the new gun first and the displaced one second.
    EXPECT_THAT(Column(swapped, "goods", "location"), ElementsAre(ON_EQUIP, IN_BACKPACK));
    EXPECT_EQ(swapped["playerinfo"]["equip"]["hat"].ToInt(), kHat);
    // The player's own attack is 10. The gun's share is read from its row because it is rolled.
    EXPECT_EQ(Held("attack"), 10 + Item(shotgun).Real("attack"));
    Ask<CCMD15030>(EQUITMENT_GOODS, shotgun, 2);
    EXPECT_EQ(Held("attack"), 10);
}

TEST_F(Goods, AWornItemsSkillIsOnEvenAfterADoubleTapOrASwapForItsTwin) {
    for (const int skill : {2, 3}) BaseModle::addPlayerSkill(0, skill, 1, 0);
    const int hat = Give(kHat, 1, 1, 2);
    Equip(hat);
    // An item that is already worn displaces nothing, so oldId is 0. Treating it as its own
    // predecessor would switch its skill off again.
    EXPECT_EQ(Equip(hat)["oldId"].ToInt(), 0);
    EXPECT_EQ(SkillStatus(2), 1);
    // Both hats carry skill 2, so switching off the old hat's skill must not undo the new hat's.
    EXPECT_EQ(Equip(Give(kHat, 1, 1, 2))["oldId"].ToInt(), hat);
    EXPECT_EQ(SkillStatus(2), 1);
    const int other = Give(kHat, 1, 1, 3);
    EXPECT_THAT(Column(Equip(other), "skills", "status"), ElementsAre(1, 0));
    Ask<CCMD15030>(EQUITMENT_GOODS, other, 2);
    EXPECT_EQ(SkillStatus(2) + SkillStatus(3), 0);
}

TEST_F(Goods, PartsAreMountedReplacedAndTakenOff) {
    const int heavy = Give(kHeavyStock), stock = Give(kStock), sight = Give(kSight);
    Attach(heavy, 0);
    Attach(stock, 2);
    // The text has one place per hole, numbered 0 to 3, with the mounted part's row id or 0 for an
    // empty hole.
    EXPECT_EQ(Item(kWielded).Text("holes"), fmt::format("{}|0|{}|0", heavy, stock));
    EXPECT_EQ(Bonus("attack"), 14);
    // A part pushed out of its hole is deleted, whereas one taken off on request, further down,
    // returns to the backpack.
    EXPECT_THAT(Column(Attach(sight, 2), "goods", "location"), ElementsAre(DELETE, PART_ON_EQUIP, ON_EQUIP));
    EXPECT_EQ(Item(kWielded).Text("parts"), "2001|201");
    Attach(sight, 2);
    EXPECT_EQ(Item(sight).Int("location"), PART_ON_EQUIP) << "a double tap destroys nothing";

    // Hole 1 is empty, and -1 and 4 lie just outside the valid 0 to 3.
    for (const int hole : {1, -1, 4}) ExpectRefusal("", WEAPON_PARTS, Make<CCMD15301>(kWielded, heavy, hole, 2));
    Ask<CCMD15301>(WEAPON_PARTS, kWielded, heavy, 0, 2);
    EXPECT_EQ(Item(heavy).Int("location"), IN_BACKPACK);
    EXPECT_EQ(Item(kWielded).Text("parts"), "201");
    // Taking a part off costs 20 gold; mounting was free, or less than 980 would be left.
    EXPECT_EQ(Held("gold"), 980);
    EXPECT_EQ(Bonus("attack"), 0);
}

TEST_F(Goods, WornGearTakenOutOfTheContentCountsForNothing) {
    const int heavy = Give(kHeavyStock), hat = Give(kHat);
    Attach(heavy, 0);
    Equip(hat);
    // These are read while the content is still whole, because the cases below change what counts.
    const int rifleAttack = Item(kWielded).Real("attack"), hatAttack = Item(hat).Real("attack");
    const int stockBonus = Bonus("attack");
    ASSERT_GT(stockBonus, 0);
    // A copy is needed, since the manager's own table is replaced in the loop and each case must
    // start from the full one with a single entry removed.
    const TableById<GoodsBasic> shipped = GoodsListManage::Instance().goodsBasic;

    struct Case {
        int takenOut;
        // The gunbody and hat values are goods ids, with 0 for nothing shown; the worn list below
        // holds row ids.
        int attack, bonus, gunbody, hat;
        std::vector<int> worn;
    };
    const Case cases[] = {
        {kHeavyStock, 10 + rifleAttack + hatAttack, 0, kRifle, kHat, {kWielded, hat}},
        {kHat, 10 + rifleAttack, stockBonus, kRifle, 0, {kWielded}},
        // The parts in its holes go with the gun.
        {kRifle, 10 + hatAttack, 0, 0, kHat, {hat}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.takenOut);
        auto goods = shipped;
        goods.Remove(each.takenOut);
        support::SubstituteTable("goodsBasic", goods);
        GoodsListManage::Instance().InitData();
        const Json player = Login()["playerinfo"];
        EXPECT_EQ(Held("attack"), each.attack);
        EXPECT_EQ(Bonus("attack"), each.bonus);
        EXPECT_EQ(player["weapon"]["gunbody"].ToInt(), each.gunbody);
        // With no hat to show, the player may lack the equip object altogether, so both absences
        // are read as 0.
        EXPECT_EQ(player.Has("equip") ? player["equip"].Get("hat", 0).ToInt() : 0, each.hat);
        std::vector<int> worn;
        for (const Json& row : Json::Parse(LocalManager::Instance().GetPlayerEquipInfo(), "").Items())
            worn.push_back(row["id"].ToInt());
        EXPECT_EQ(worn, each.worn);
        EXPECT_EQ(Item(hat).Int("location"), ON_EQUIP) << "the row is kept as it was";
    }
}

TEST_F(Goods, UsingTheLastOfAStackRemovesItsRow) {
    Give(kManual, 1, 2);
    // The row starts with one manual, so the two given make three and this use empties the stack.
    EXPECT_EQ(Ask<CCMD15030>(USE_DAOJU, kManualRow, 3)["new_level"].ToInt(), 2);
    EXPECT_EQ(Held("exp"), 50) << "the experience counts once";
    EXPECT_FALSE(BaseModle::getPlayerGoodsInfo(kManualRow));
}

TEST_F(Goods, TrialEquipmentIsHandedOutAndTakenBack) {
    const auto trial = LocalManager::Instance().MakeTryWeapon(kRifle);
    EXPECT_THAT(trial->partList, ElementsAre(kStock, kSight, kClip));
    EXPECT_THAT(trial->skillIdList, testing::UnorderedElementsAre(1, 2, 3));
    const Json given = Ask<CCMD30011>(EQUIP_TEMP_EQUIPMENT, kRifle, 5, trial->skillIdList, trial->partList);
    // The gun that was wielded went back to the backpack.
    EXPECT_THAT(Column(given, "goods", "location"), ElementsAre(ON_EQUIP, 0, 0, 0, IN_BACKPACK));
    EXPECT_EQ(given["oldId"].ToInt(), kWielded);
    // The gun, its three parts and its three skills are noted as temporary, which makes 7. The
    // displaced rifle is not among them.
    EXPECT_EQ(M("temp_object").Count(), 7);

    const Json taken = Ask<CCMD30012>(UNEQUIP_TEMP_EQUIPMENT, given["id"].ToInt(), kWielded);
    EXPECT_THAT(Column(taken, "goods", "location"), ElementsAre(DELETE, DELETE, DELETE, DELETE, ON_EQUIP));
    EXPECT_EQ(M("goods").Count(), 3);
    EXPECT_EQ(M("skill").Count(), 3);
    EXPECT_EQ(Held("attack"), 110);
}

TEST_F(Goods, StrengtheningGoesOneLevelForMaterialsOrAllTheWayForCash) {
    SetLevel(4);
    const Json once = Ask<CCMD15062>(GOODS_STREN, kWielded, 0);
    EXPECT_THAT(Column(once, "goods", "goods_id"), ElementsAre(kRifle, kScrap));
    // The rifle starts at 100. A factor just under 1.05 gives just under 105, so cutting off the
    // fraction would leave 104.
    EXPECT_EQ(Item(kWielded).Real("attack"), 105) << "1.05 is held as slightly less";
    EXPECT_EQ(Item(kWielded).Real("crit"), 1);
    // The gun gives 105 and the player 40 at level 4, against 10 before SetLevel.
    EXPECT_EQ(Held("attack"), 145);
    EXPECT_EQ(Held("gold"), 950);
    EXPECT_EQ(Count(kScrap), 8);
    EXPECT_EQ(Task(kStrengthenTo3).Int("num"), 1);

    Ask<CCMD15062>(GOODS_STREN, kWielded, 1);
    EXPECT_EQ(Item(kWielded).Int("level"), 4);
    EXPECT_EQ(Item(kWielded).Real("stren_num"), 4);
    // Levels 2, 3 and 4 cost 2, 3 and 4 cash; the first level was paid for with materials. The
    // task's count stops at 3 although the gun is at 4.
    EXPECT_EQ(Held("cash"), 100 - 2 - 3 - 4);
    EXPECT_EQ(Task(kStrengthenTo3).Int("num"), 3);

    SetLevel(9);
    ExpectRefusal("", GOODS_STREN, Make<CCMD15062>(kWielded, 1));
    EXPECT_TRUE(support::TakeError("no row 1_100_9"));
}

TEST_F(Goods, APolishIsRolledThenAppliedAndRaisesTheQuality) {
    const Row gun = Item(kWielded);
    Ask<CCMD15130>(GOODS_WASH, kWielded, 1);
    EXPECT_EQ(gun.Text("new_polish_pro"), "attack|11,t_attack|2500");
    EXPECT_EQ(Count(kScrap), 9);
    EXPECT_EQ(Bonus("attack"), 0);
    Ask<CCMD15130>(GOODS_WASH, kWielded, 3);
    EXPECT_EQ(Bonus("attack"), 11 + 28);
    // Type 3 applies a waiting roll, and the one above has used it up; 0 and 4 are no types at
    // all.
    for (const int type : {3, 0, 4}) ExpectRefusal("", GOODS_WASH, Make<CCMD15130>(kWielded, type));

    Ask<CCMD15130>(GOODS_WASH, kWielded, 2);
    EXPECT_EQ(gun.Int("quality"), 1) << "the item's level is too low";
    gun.Set("level", 2);
    Ask<CCMD15130>(GOODS_WASH, kWielded, 2);
    EXPECT_EQ(gun.Int("quality"), 2);
    EXPECT_EQ(gun.Int("polish_num"), 0);
    EXPECT_EQ(Held("cash"), 100 - 6 - 12);
    Ask<CCMD15130>(GOODS_WASH, kWielded, 3);
    // Applying a roll replaces the attributes of the previous one. Had those stayed, there would
    // be more than two rows.
    EXPECT_EQ(M("goods_attribute").Count(), 2);

    gun.Set("polish_num", 1);
    ExpectRefusal("", GOODS_WASH, Make<CCMD15130>(kWielded, 2));
    EXPECT_TRUE(support::TakeError("no row 1_3"));

    gun.Set("polish_num", 0);
    // With this table empty a roll has nothing to draw from, so the request must be refused.
    support::SubstituteTable("polishProperties", TableByKey<EquipPolishPropertiesVO>());
    EquipManager::Instance().InitData();
    ExpectRefusal("", GOODS_WASH, Make<CCMD15130>(kWielded, 1));
    EXPECT_TRUE(support::TakeError("no row 1_2_"));
}

TEST_F(Goods, AStarMultipliesThreeStatsAndJoinsTheCollection) {
    Give(kAlloy);
    EXPECT_THAT(Column(Ask<CCMD15020>(UP_EQUIP_STAR, kWielded), "goods", "goods_id"), ElementsAre(kAlloy, kRifle));
    EXPECT_EQ(Item(kWielded).Real("attack"), 125);
    EXPECT_EQ(Item(kWielded).Real("hit"), 13);
    EXPECT_EQ(Count(kAlloy), 0);
    // The one-star entry stays in the collection beside the new two-star one.
    EXPECT_THAT(Column(Login(), "tujian", "star"), ElementsAre(1, 2));
}

TEST_F(Goods, DecomposingKeepsWhatHasNoRecipeAndStillReportsTheRest) {
    const int plain = Give(kRifle), starred = Give(kRifle, 2), hat = Give(kHat);
    EXPECT_EQ(Convert(2, {hat})["error"].ToText(), "DECOMP_MATERIAL_ERROR0");
    // The plain rifle is listed twice but yields material once, hence two entries for the two
    // rifles. The hat has no recipe, which now shows as info, not as an error.
    const Json reply = Convert(2, {plain, hat, plain, starred});
    EXPECT_FALSE(reply.Has("error"));
    EXPECT_EQ(reply["info"].ToText(), "DECOMP_MATERIAL_ERROR0");
    EXPECT_THAT(Column(reply, "material", "num"), ElementsAre(3, 4));
    EXPECT_EQ(Row(reply["goods"][0]).Real("num"), 0);
    EXPECT_FALSE(BaseModle::getPlayerGoodsInfo(plain));
    EXPECT_EQ(Count(kHat), 1);
}

TEST_F(Goods, WhatIsSoldIsPaidOnceAndStaysGone) {
    const int rifle = Give(kRifle);
    // A single rifle is paid once (30) despite the count of 5, four scraps bring 2 each, and a
    // count of -3 sells nothing.
    Convert(1, {rifle, kScrapRow, kManualRow}, {5, 4, -3});
    EXPECT_EQ(Held("gold"), 1000 + 30 + 8);
    EXPECT_FALSE(Convert(2, {rifle}).Has("material"));
    EXPECT_THAT(Column(Login(), "goods", "id"), ElementsAre(kWielded, kScrapRow, kManualRow));
    EXPECT_EQ(Count(kManual), 1);
}

TEST_F(Goods, ComposingListsEveryPiece) {
    // The used scrap comes first in the reply, so index 1 is the composed alloy. Two alloys take
    // eight scraps and 200 gold.
    const int alloy = Ask<CCMD15307>(COMPOSE_GOODS, kScrapRow, 2)["goods"][1]["id"].ToInt();
    EXPECT_EQ(Count(kScrap), 2);
    EXPECT_EQ(Held("gold"), 800);
    EXPECT_EQ(Ask<CCMD15307>(COMPOSE_GOODS, alloy, 0)["info"].ToText(), "COMPOSE_GOODS_SUCCESS");
    EXPECT_THAT(Column(Ask<CCMD15307>(COMPOSE_GOODS, alloy, 2), "goods", "goods_id"), ElementsAre(kAlloy, kHat, kHat));
}

}  // namespace
}  // namespace nightreap::localserver
