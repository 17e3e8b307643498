/*
 * Checks how owned goods and their templates become equipment: which parts a gun shows, which
 * holes are open, what the tooltips say and what a player gains by wearing it. The fixture
 * substitutes small tables and adds one gun with its parts; Own then puts an item into the
 * inventory and returns the equipment view of it. Parts that sit in a gun's holes have to be owned
 * first, since a hole naming an unowned item stays empty. Later tests apply such views to player
 * records and compare the records.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/skill_manager.hpp"
#include "support/fake_hud.hpp"
#include "support/tables.hpp"

namespace nightreap {

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kGun = 900, kStock = 910, kBetterStock = 911, kSight = 912, kCharm = 913, kOtherCharm = 914;
/// Parts for the slots that the gun's own parts leave empty.
constexpr int kSling = 915, kMagazine = 916, kSilencer = 917, kGuard = 918;

/// The shipped texts and holes, with one gun and its parts whose numbers no rebalancing will change.
class ItemRules : public testing::Test {
protected:
    ItemRules() {
        // The key is the gun's type and star, so this row applies to the gun at star 3. The factor
        // 1.5 is chosen to leave halves, as in 25 * 1.5 = 37.5, which bring out the rounding.
        support::SubstituteTable(
            "EquipPolishStar",
            TableByKey<EquipPolishStarVO>{{"1_3", Make<EquipPolishStarVO>(EquipPolishStarVO{
                                                      .property = "attack,crit_hurt,speed", .provalue = 1.5f})}});
        // This key is made of goods_id and star: at star 2 the gun may have up to three holes.
        support::SubstituteTable("EquipAndStar",
                                 TableByKey<EquiStarVO>{{"900_2", Make<EquiStarVO>(EquiStarVO{.hole = 3})}});
        TableById<EquipHoleVO> holes;
        // The four holes ask for levels 5, 10, 15 and 20.
        for (int hole = 1; hole <= 4; ++hole) holes[hole] = Make<EquipHoleVO>(EquipHoleVO{.level = hole * 5});
        support::SubstituteTable("weaponhole", holes);
        support::LoadShippedTables();

        AddTemplate({.goods_id = kGun,
                     .goods_name = "Gun",
                     .type = 1,
                     .subtype = 102,
                     .initParts = "910,0,912,913",
                     .baseAttack = 25,
                     .baseRate = 300,
                     .crit = 7,
                     .range = 9.5f,
                     .maxAttack = 31});
        // A part's subtype is its slot on the gun. Two parts each for slots 0 and 6 let a mounted
        // part compete with an initial one.
        for (const auto& [id, slot] : {std::pair{kStock, 0},
                                       {kBetterStock, 0},
                                       {kSight, 1},
                                       {kSling, 2},
                                       {kMagazine, 3},
                                       {kSilencer, 4},
                                       {kGuard, 5},
                                       {kCharm, 6},
                                       {kOtherCharm, 6}}) {
            AddTemplate({.goods_id = id, .type = 3, .subtype = slot});
        }
    }

    // Assigning through the key replaces a template that already has this goods_id.
    void AddTemplate(GoodsBasic basic) { Inventory().goodsBasic[basic.goods_id] = Make<GoodsBasic>(basic); }

    // Owning an id a second time updates the item, which is how a test changes its level or
    // empties its holes. The count is set to 1 whatever the caller passed.
    Shared<EquipVO> Own(GoodsInfo goods) {
        goods.num = 1;
        Inventory().UpdateGoodsInfo({Make<GoodsInfo>(goods)});
        return EquipManager::Instance().GetEquipById(goods.id);
    }

    static GoodsListManage& Inventory() { return GoodsListManage::Instance(); }
};

TEST_F(ItemRules, MountedPartsWinOverInitialOnesExceptInTheOtherSlot) {
    // 911 displaces the initial stock 910, but 914 does not displace the charm 913, as its slot
    // keeps the initial part. The sight 912 stays because nothing mounted claims its slot. The
    // empty entry, "x" and 777, which has no template, are passed over.
    const auto gun = Own({.id = 1, .goods_id = kGun, .parts = "911||914|x|777"});
    EXPECT_EQ(std::tuple(gun->gunBodyId, gun->buttstockId, gun->finderAdapterId, gun->otherId),
              std::tuple(kGun, kBetterStock, kSight, kCharm));
    EXPECT_EQ(std::tuple(gun->name, gun->subtype, gun->star, gun->stren_level), std::tuple("Gun", 102, 1, 1));
    EXPECT_FALSE(EquipManager::Instance().GetEquipById(2));
}

TEST_F(ItemRules, HolesHoldOwnedPartsAndOpenWithStarAndLevel) {
    SkillManager::Instance().PlayerSkillList[55] = Make<SkillVo>();
    Own({.id = 7, .goods_id = kStock, .skillId = 55});
    const auto gun = Own({.id = 1, .goods_id = kGun, .level = 10, .star = 2, .holes = "junk|7|99|0|7"});
    // There are four holes whatever the text holds: "junk", the unowned 99 and 0 leave theirs
    // empty, and the fifth entry is dropped. The part in the second hole brings its skill 55
    // along.
    EXPECT_THAT(gun->holes, ElementsAre(nullptr, Inventory().getGoodsInfo(7), nullptr, nullptr));
    EXPECT_EQ(gun->skillList.size(), 1u);
    // Level 10 is past the 5 of the first hole but does not yet open the one that asks for 10.
    EXPECT_EQ(gun->hole_num, 1);

    // The same view, read again after the part was taken off and the gun strengthened.
    Own({.id = 1, .goods_id = kGun, .level = 50, .star = 2, .holes = "0|0|0|0"});
    // The view keeps its old values until initProperties reads the goods again. Level 50 would
    // open all four holes, but the star's limit of three holds.
    gun->initProperties();
    EXPECT_THAT(gun->holes, testing::Each(nullptr));
    EXPECT_EQ(gun->hole_num, 3);
}

TEST_F(ItemRules, PropertyTextsSkipWhatTheyCannotRead) {
    // Critical damage is counted in hundredths of a percent, so 1250 shows as 12.5%. An unknown
    // name such as "luck" is shown as it stands. Left out are zero values, a name without a value,
    // a fraction, a number too large for an int and the empty last entry.
    EXPECT_EQ(EquipVO::GetPropertyString("hp|120,crit_hurt|1250,luck|3,def|0,def,ten|1.5,hit|99999999999,"),
              "Health : +120\nCritical damage : +12.5%\nluck : +3\n");
}

TEST_F(ItemRules, TheTooltipListsStatsBonusesAndParts) {
    Own({.id = 7, .goods_id = kStock, .attack = 2, .crit_hurt = 1000});
    Own({.id = 8, .goods_id = kSight, .attack = 3});
    const auto gun = Own({.id = 1,
                          .goods_id = kGun,
                          .crit = 7,
                          .attack = 30,
                          .weapon_speed = 300,
                          .att_distan = 10,
                          .penetration = 350,
                          .polishPro = "hit|8",
                          .holes = "7|8",
                          .randPro = "hp|5"});
    // The sections follow a fixed order: the gun's own stats, randPro, polishPro, then the sum
    // over the parts in the holes, here 2 + 3 = 5 attack. Penetration uses the same scale as
    // critical damage, so 350 is 3.5%.
    EXPECT_EQ(gun->getProperyString(),
              TextOf("BASIC_PROPERTY") +
                  "\nAttack : 30\nCritical : 7\nRange : 10\nFire rate : 300/min\nPenetration : 3.5%\n" +
                  TextOf("ADDITION_PROPERTY") + "\nHealth : +5\n" + TextOf("POLISH_PROPERTY") + "\nAccuracy : +8\n" +
                  TextOf("PARTS_PROPERTY") + "\nAttack : 5\nCritical damage : 10%\n");
}

TEST_F(ItemRules, AnUnownedItemShowsItsTemplateAtTheStarAskedFor) {
    const auto hud = Make<support::FakeHud>();
    Socket<Hud>::Plug(hud);
    EquipUtils::ShowGoodsBasicTips(12345, 3);
    EquipUtils::ShowGoodsBasicTips(kGun, 3);
    // The id 12345 has no template and opens no tip, so the single tip is the gun's.
    ASSERT_EQ(hud->itemTips.size(), 1u);
    // "crit_hurt" in the star's list also raises the range of "crit", but not the stat itself.
    EXPECT_EQ(hud->itemTips[0]->getProperyString(),
              TextOf("BASIC_PROPERTY") + "\nAttack : 37-46\nCritical : 10\nRange : 9\nFire rate : 300/min\n");
    // The stat adds the star's share to the base and rounds it up, 25 + 38, where the text cut the
    // same 37.5 down to 37.
    EXPECT_EQ(std::pair(hud->itemTips[0]->attack, hud->itemTips[0]->crit), std::pair(25 + 38, 7));

    Own({.id = 1, .goods_id = kGun, .location = GoodsLocation::BackPack, .attack = 26});
    // Once such a gun is owned, its own attack of 26 replaces the value worked out from the
    // template.
    EXPECT_EQ(EquipUtils::CalculateEquipProperties(kGun, 3)->attack, 26);
}

TEST_F(ItemRules, AWeaponsStatsGoOntoAPlayerAndComeOffAgain) {
    Own({.id = 7, .goods_id = kStock, .attack = 2, .skill_cd = 3});
    const auto gun = Own({.id = 1,
                          .goods_id = kGun,
                          .parts = fmt::format("{}|{}|{}|{}", kSling, kMagazine, kSilencer, kGuard),
                          .attack = 30,
                          .weapon_speed = 300,
                          .skill_cd = 2500,
                          .polishPro = "t_attack|15000,hit|8,crit_hurt|500,t_weapon_speed|1,t_crit_hurt|9,def|x",
                          .holes = "7"});
    PlayerBaseVo player;
    // The bonus is captured by reference, so every call reads the player's present state. The raw
    // _weapon_speed is compared, not the seconds per shot that weapon_speed() returns.
    const auto stats = [&player, &bonus = *player.attributeVo] {
        return std::tuple(player.attack(), player._weapon_speed, player.skill_cd, bonus.attack, bonus.hit,
                          bonus.crit_hurt, bonus._weapon_speed, bonus.skill_cd);
    };
    // Taken before anything is worn, so that the end of the test can demand exactly this state
    // again.
    const auto bare = stats();

    const auto parts = [&player] {
        return std::vector{player.gunBodyId,   player.buttstockId, player.finderAdapterId, player.saggingId,
                           player.cartridgeId, player.mufflerId,   player.guardTimberId};
    };
    const std::vector wielded{kGun, kStock, kSight, kSling, kMagazine, kSilencer, kGuard};

    EquipUtils::RetPlayerProperty(player, *gun, true);
    // The gun's own stats go to the player and those of polish and parts to the bonus. The bonus
    // attack is the stock's 2 plus 2 from t_attack, whose 15000 ten-thousandths make 1.5 and round
    // to 2. The gun's skill_cd of 2500 is scaled to 0.25, while the part's 3 is added unscaled.
    EXPECT_EQ(stats(), std::tuple(30, 300.f, 0.25f, 2 + 2, 8, 0.05f, 1.f, 3.f));
    EXPECT_EQ(parts(), wielded);
    const auto charm = Own({.id = 8, .goods_id = kCharm});
    for (const bool isAdd : {true, false}) EquipUtils::RetPlayerProperty(player, *charm, isAdd);
    EXPECT_EQ(parts(), wielded) << "other gear leaves the gun in the hands";
    EquipUtils::RetPlayerProperty(player, *gun, false);
    EXPECT_EQ(stats(), bare);
    EXPECT_EQ(parts(), std::vector(wielded.size(), 0)) << "the gun taken off leaves the hands empty";
}

TEST_F(ItemRules, DifferencesListOnlyWhatRoseOrOnlyWhatFell) {
    PlayerBaseVo after, before;
    after.SetAttack(40);
    after.attributeVo->attack = 5;
    before.SetAttack(30);
    after.SetCritHurt(1.75f);
    before.SetCritHurt(1.5f);
    before.SetBulletNum(12);
    after.SetWeaponSpeed(600);
    before.SetWeaponSpeed(300);
    // Attack counts with its bonus, 40 + 5 - 30 = 15, and critical damage as a percentage, 1.75 -
    // 1.5 = 25%. The doubled weapon speed appears in neither list.
    EXPECT_THAT(EquipUtils::MakeValueChangeDiff(after, before, true).Values(), ElementsAre("15", "25%"));
    EXPECT_THAT(EquipUtils::MakeValueChangeDiff(after, before, false), ElementsAre(Pair("Clip size", "-12")));
}

TEST_F(ItemRules, EqualCriticalDamageIsNoChangeWhateverTheOffsets) {
    // New records are made in every round, so an inequality that depends on a record's own offset
    // has 200 chances to show itself.
    for (int pair = 0; pair < 200; ++pair) {
        PlayerBaseVo first, second;
        first.SetCritHurt(1.53f);
        second.SetCritHurt(1.53f);
        for (const bool rose : {true, false}) ASSERT_TRUE(EquipUtils::MakeValueChangeDiff(first, second, rose).empty());
    }
}

TEST(StarRow, ShowsAsManyStarsAsEquipmentHas) {
    Node& cell = Node::Create("Cell");
    Node& row = Node::Create("Star", cell);
    for (int n = 1; n <= 5; ++n) Node::Create(fmt::format("Star{}", n), row);
    const auto item = Make<EquipVO>();
    item->star = 2;

    EquipUtils::ShowStar(cell, item);
    // As made, the item has a type that shows no stars, so the whole row is hidden. Type 3 brings
    // the row back with its first two stars lit.
    EXPECT_FALSE(row.IsActive());
    item->type = 3;
    EquipUtils::ShowStar(cell, item);
    EXPECT_TRUE(row.At("Star2").IsActive());
    EXPECT_FALSE(row.At("Star3").IsActive());
}

}  // namespace

}  // namespace nightreap
