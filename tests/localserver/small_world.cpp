/*
 * Builds a tiny, fixed set of content tables, with numbers small and distinct enough for a test to
 * work out a result by hand. The Add functions fill records and put them in place of the shipped
 * tables by name; Load runs them all and then has each manager read its tables. The tables refer
 * to each other by id, for example maps to drops, drops to goods and offers to goods, so a changed
 * id or number may have to follow in several of them and in the tests that count on it.
 */
#include "localserver/small_world.hpp"

#include "engine/io/files.hpp"
#include "engine/text/text.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/records/level_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/material_records.hpp"
#include "game/base/records/role_records.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/records/task_records.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "support/engine_test.hpp"
#include "support/tables.hpp"

namespace small_world {
namespace {

using namespace nightreap;
using support::SubstituteTable;

// Moves a record written in place into shared ownership, which is how the tables and lists hold
// their rows.
template <class Record>
Shared<Record> Share(Record record) {
    return Make<Record>(std::move(record));
}

// Keeps the order of the records. Each one is copied, as the elements of a const vector cannot be
// moved out.
template <class Record>
RecordList<Record> List(const std::vector<Record>& records) {
    RecordList<Record> list;
    for (const Record& record : records) list.push_back(Share(record));
    return list;
}

// The member pointer picks the field that serves as the key, so that a row's key cannot differ
// from the id inside it.
template <class Record>
TableById<Record> ById(int Record::*id, const std::vector<Record>& records) {
    TableById<Record> table;
    for (const Record& record : records) table.Add(record.*id, Share(record));
    return table;
}

/// The shipped keys, so that a text that the server uses and the content lacks fails a test.
void AddTexts() {
    // Each key stands for its own text, so a test can compare an error with the key and needs no
    // wording. This one is set by hand, in addition to the keys read from the file below.
    OrderedMap<std::string, std::string> texts{{"NET_CONNECT_FUAILED", "NET_CONNECT_FUAILED"}};
    const std::string source = engine::ReadFile(support::ProjectFolder() + "/content/texts/local_server.csv");
    for (const std::string& line : engine::SplitLines(source)) {
        // The key is the first cell of the line; the wording after the comma is dropped.
        const std::string key = engine::Split(line, ',').front();
        texts.Set(key, key);
    }
    // Set after the loop so that it replaces a plain key of the same name. This text needs its #
    // mark, which the key alone does not have.
    texts.Set("VIP_SUCCESS", "VIP #");
    SubstituteTable("lan", texts);
}

void AddGoods() {
    // The rifle takes either of two stocks, which share type 3 and subtype 0 and differ in attack,
    // 5 against 9. A test can thus swap one for the other and see the change.
    const auto parts = List<PartVO>({{kRifle}, {kGrip}, {kStock}, {kHeavyStock}, {kSight}, {kClip}});
    // Fields that a row leaves out keep their defaults, so the cheap hat has neither defence nor a
    // selling price. The shotgun names its parts in a text, with 0 in the second place, while the
    // rifle gets the list made above.
    SubstituteTable("goodsBasic",
                    ById(&GoodsBasic::goods_id, {
                                                    {.goods_id = kRifle,
                                                     .type = 1,
                                                     .subtype = 100,
                                                     .baseAttack = 100,
                                                     .baseRate = 60,
                                                     .sell_price = 30,
                                                     .maxStren = 10,
                                                     .parts = parts,
                                                     .baseDex = 10,
                                                     .range = 7.5f},
                                                    {.goods_id = kShotgun,
                                                     .type = 1,
                                                     .subtype = 101,
                                                     .initParts = "200,0,203",
                                                     .baseAttack = 40,
                                                     .maxStren = 10,
                                                     .maxAttack = 60},
                                                    {.goods_id = kStock, .type = 3, .subtype = 0, .baseAttack = 5},
                                                    {.goods_id = kHeavyStock, .type = 3, .subtype = 0, .baseAttack = 9},
                                                    {.goods_id = kSight, .type = 3, .subtype = 1},
                                                    {.goods_id = kGrip, .type = 3, .subtype = 2},
                                                    {.goods_id = kClip, .type = 3, .subtype = 3},
                                                    {.goods_id = kHat, .type = 2, .baseDef = 5, .sell_price = 10},
                                                    {.goods_id = kCheapHat, .type = 2},
                                                    {.goods_id = kScrap, .type = 4, .subtype = 9, .sell_price = 2},
                                                    {.goods_id = kAlloy, .type = 4, .subtype = 9},
                                                    {.goods_id = kManual, .type = 4, .subtype = 14, .energy = 150},
                                                    {.goods_id = kEnergyDrink, .type = 4, .subtype = 8},
                                                    {.goods_id = kGoldTicket, .type = 4, .subtype = 11},
                                                    {.goods_id = kCashTicket, .type = 4, .subtype = 11},
                                                }));
    // The two entries pay different sums, 5 and 7, so a reward taken from the wrong one shows in
    // the player's cash.
    SubstituteTable("tujian",
                    TableByKey<TuJianVO>{{"100_1", Share(TuJianVO{.cash = 5})}, {"100_2", Share(TuJianVO{.cash = 7})}});
    // A hat of two stars has 450 attack; other hats have no properties.
    SubstituteTable(
        "drop_equip_config",
        TableByKey<DropEquipConfigVO>{
            {"2_2", Share(DropEquipConfigVO{.propety_num = 1, .propeties = "attack", .propeties_pro = "1"})}});
    // The key is that of the row above with the property's name added: "2_2" and "attack" make
    // "2_2_attack". A property listed there needs its row here. One value alone leaves nothing to
    // chance.
    SubstituteTable(
        "drop_equip_pro_value",
        TableByKey<DropEquipProValueVO>{
            {"2_2_attack", Share(DropEquipProValueVO{.propeties_value = "450", .propeties_value_pro = "1"})}});
    // Keys start with the type and subtype of the goods: "1_100" fits the rifle and "3_0" both
    // stocks. The shotgun, subtype 101, has no row.
    SubstituteTable("deComposeequip",
                    TableByKey<DeComposeEquipVO>{
                        {"1_100_1", Share(DeComposeEquipVO{.pro = "1", .duoble_pro = "-1", .goods_id = "400|3"})},
                        {"1_100_2", Share(DeComposeEquipVO{.pro = "1", .duoble_pro = "9999", .goods_id = "401|2"})},
                        {"3_0_1", Share(DeComposeEquipVO{.pro = "1", .duoble_pro = "0", .goods_id = "400|1"})}});
    // The rows form a chain: scrap leads to alloy, and alloy leads to a hat, so a material can
    // turn into another material or into equipment.
    SubstituteTable("materialcompose",
                    ById(&MaterialComposeVO::goods_id, {{kScrap, 4, 100, kAlloy}, {kAlloy, 1, 0, kHat}}));
}

/// Only rifles can be strengthened, up to level 8. Only guns can be polished, and no roll can reach quality 3.
void AddUpgrades() {
    // The rifle's own limit is 10, but the rows end at 8, so the table runs out before the limit
    // is reached. The gold is the same for all levels and the cash equals the level: the row for
    // level 3 has 50 gold and 3 cash.
    TableByKey<StrengthVO> strength;
    for (int level = 1; level <= 8; ++level) {
        strength.Add(TableKey(1, 100, level), Share(StrengthVO{.properties = {"attack", "crit"},
                                                               .values = {500, 2500},
                                                               .goodsList = {kScrap},
                                                               .goodsNumList = {2},
                                                               .gold = 50,
                                                               .cash = level}));
    }
    SubstituteTable("equipStrength", strength);
    TableByKey<EquipPolishStarVO> stars;
    TableByKey<EquiStarVO> starUps;
    // The polish rows are keyed by type and star and so serve every gun, while the star rows are
    // keyed by goods id and exist for the rifle alone.
    for (int star = 1; star <= 5; ++star) {
        stars.Add(TableKey(1, star),
                  Share(EquipPolishStarVO{
                      .propety_num = 2, .cash = 2, .material_num = 1, .property = "attack", .provalue = 1.5f}));
        starUps.Add(TableKey(kRifle, star),
                    Share(EquiStarVO{.attack = 1.25f, .hit = 1.25f, .crit = 1, .material = kAlloy, .material_num = 1}));
    }
    SubstituteTable("EquipPolishStar", stars);
    SubstituteTable("EquipAndStar", starUps);
    TableByKey<EquipPolishVO> polish;
    TableByKey<EquipPolishPropertiesVO> values;
    for (int quality = 1; quality <= 2; ++quality) {
        // The two texts run in parallel, "attack" with 5 and "t_attack" with 1, so they must keep
        // the same number of entries. The cash is 3 for quality 1 and 6 for quality 2, which tells
        // the two rows apart.
        polish.Add(TableKey(1, quality), Share(EquipPolishVO{.polishCount = 1,
                                                             .cash = 3 * quality,
                                                             .material = kScrap,
                                                             .material_num = 1,
                                                             .equiplevel = 2,
                                                             .propeties = "attack,t_attack",
                                                             .propeties_pro = "5,1"}));
        // Every property named in the polish row needs a row of values for the same quality. With
        // a single value in each, the property drawn settles the number: 7 for attack, 2500 for
        // t_attack.
        values.Add(TableKey(1, quality, "attack"),
                   Share(EquipPolishPropertiesVO{.propeties_value = "7", .propeties_value_pro = "1"}));
        values.Add(TableKey(1, quality, "t_attack"),
                   Share(EquipPolishPropertiesVO{.propeties_value = "2500", .propeties_value_pro = "1"}));
    }
    SubstituteTable("EquipPolish", polish);
    SubstituteTable("polishProperties", values);
    SubstituteTable("weaponhole", ById(&EquipHoleVO::hole_num, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    SubstituteTable("weaponpartunload", ById(&WeaponPartUnloadVO::star, {{1, 20}}));
}

void AddPlayer() {
    std::vector<MPlayerLevelAndExp> levels;
    // All values follow from the level: level 1 has 10 attack, 20 energy, 100 experience and 100
    // health; level 40 has 400, 59, 4000 and 4000.
    for (int level = 1; level <= 100; ++level) {
        levels.push_back(
            {.attack = 10 * level, .energy = 19 + level, .exp = 100 * level, .hp = 100 * level, .level = level});
    }
    SubstituteTable("palyerlevelexp", ById(&MPlayerLevelAndExp::level, levels));
    // The cap drops from 800 at level 40 to 100 at level 41. The level's own attack, 400 and then
    // 410, lies below the first and above the second, so one step in level crosses the cap.
    SubstituteTable("maxattribute",
                    ById(&MaxAttributeVO::level, {{.level = 40, .attack = 800}, {.level = 41, .attack = 100}}));
    // The total prices are neighbours, 5 and 6, so one more unit separates the two ranks.
    SubstituteTable("vip",
                    ById(&VIPVO::Id, {{.Id = 1, .Exp = 10, .Attack = 5, .TotalPrice = 5}, {.Id = 2, .TotalPrice = 6}}));
    // Each entry of the starting goods is an id with an optional count: "400|10" is ten scrap, and
    // "402" without a count is one manual. The rows of LocalServerTest depend on this order.
    SubstituteTable(
        "roleCareer",
        ById(&CareerVO::career_id,
             {{.career_id = 1, .energy_time = 5, .gold = 1000, .cash = 100, .cell_num = 12, .goods = "400|10,402"}}));
    const auto rifle = Make<EquipVO>();
    rifle->basicId = kRifle;
    // Career 1 with sex 1 is the only birth on offer, the pair that NoRoleTest::Role asks for. The
    // weapon carries just its goods id.
    SubstituteTable("roleBorn", BasicRoleConveretVO{.roles = List<RoleVO>({{.job = 1, .sex = 1, .weapon = rifle}})});

    SkillMap skills;
    for (int id = 1; id <= kPassiveSkill; ++id) {
        // The same new record goes into the map and into the local name, so the lines below fill
        // the one that the map holds.
        const auto skill = skills[id] = Make<SkillVo>();
        skill->Id = id;
        // Only the last skill is passive (2); all those before it are active (1). Code that adds a
        // skill after kPassiveSkill has to extend the loop as well.
        skill->ActType = id == kPassiveSkill ? 2 : 1;
        // Prices grow with the level, so level 3 has 30 gold and 3 cash, and a purchase at the
        // wrong level shows in the sum.
        for (int level = 1; level <= 10; ++level)
            skill->levs.Add(level, Share(SkillLevelVo{.Gold = 10 * level, .Cash = level}));
    }
    SubstituteTable("cSkill", skills);
    SubstituteTable("nrskill", ById(&PlayerskillVO::SkillId, {{1, 2}}));
}

/// Forty monsters, all of which drop something. The gold is the map's id.
MapVO Map(int id, int dropId = kFightDrops, int openday = 0) {
    // 39 monsters name no drop of their own, and the last one points to the prizes, so a full
    // fight has exactly one monster with a special drop.
    const auto areas = List<AreaVO>({{.monsters = List<AreaMonsterVO>({{.num = 39}, {.num = 1, .dropId = kPrizes}})}});
    // The first experience value, 95, is 5 short of the 100 in the row for level 1. The energies
    // 5, 6 and 7 differ so that a test can tell which was charged, while all three drop ids are
    // the same.
    return {.id = id,
            .type = 1,
            .exp = "95,200,300",
            .dropid = dropId,
            .gold = id,
            .energy1 = 5,
            .energy2 = 6,
            .energy3 = 7,
            .areas = areas,
            .dropid1 = dropId,
            .dropid2 = dropId,
            .openday = openday};
}

/// Map 202 has no drop table. The limited city has two maps on Tuesdays and one on Sundays.
void AddMaps() {
    // In cities 1 and 2 the hundreds of a map's id are the city, and the limited maps lie above
    // 900; NoRoleTest::Result relies on both. City 0 breaks the pattern with maps 100 and 602, the
    // first of which has nothing but its id.
    SubstituteTable(
        "map",
        ById(&CityVO::id,
             {
                 {.id = 0, .maps = List<MapVO>({{.id = 100}, Map(602)})},
                 {.id = 1, .maps = List<MapVO>({Map(101), Map(102), Map(103)})},
                 {.id = 2, .maps = List<MapVO>({Map(201), Map(202, 77)})},
                 {.id = 9999,
                  .maps = List<MapVO>({Map(901, kFightDrops, 2), Map(902, kFightDrops, 2), Map(905, kFightDrops, 7)})},
             }));
    // Nine stars is all that city 1 can give: three maps with three stars each, the number that
    // Win reports.
    SubstituteTable(
        "fubenaward",
        TableByKey<FuBenAwardVO>{
            {"1_9",
             Share(FuBenAwardVO{.cityid = 1, .star = 9, .exp = 100, .gold = 11, .energy = 3, .goods = "300|1|2"})}});
    auto prizes =
        List<ItemVO>({{.type = 1, .probability = 1, .num = 70, .id = kGoldPrize},
                      {.type = 6, .probability = 1, .num = 2, .goods_id = kShotgun, .star = 2, .id = kShotgunsPrize}});
    // These four prizes differ only in number, which equals the id, so the amount received tells
    // which one was drawn.
    for (int id = 3; id <= 6; ++id) prizes.push_back(Share(ItemVO{.type = 7, .probability = 5, .num = id, .id = id}));
    // The four fight drops have equal weight and differ in kind or amount: 8 gold, 2 cash, two
    // hats and three scrap. The tables kPrizes and 10006 offer the same prizes, so a test expects
    // the same choice from either.
    SubstituteTable(
        "drop",
        ById(&DropVO::id, {
                              {.id = kFightDrops,
                               .droppro = 99,
                               .items = List<ItemVO>(
                                   {{.type = 1, .probability = 50, .num = 8, .id = kGoldDrop},
                                    {.type = 7, .probability = 50, .num = 2, .id = kCashDrop},
                                    {.type = 6,
                                     .probability = 50,
                                     .num = 2,
                                     .goods_id = kHat,
                                     .star = 1,
                                     .id = kHatsDrop,
                                     .skill = "6",
                                     .skillpro = "1"},
                                    {.type = 6, .probability = 50, .num = 3, .goods_id = kScrap, .id = kScrapDrop}})},
                              {.id = kPrizes, .items = prizes},
                              {.id = 10006, .items = prizes},
                          }));
}

void AddOffers() {
    // The rifle is the one offer with a price in cash, honour and gold alike, so it can be bought
    // in each way. Only the alloy has a limit, at 2. Ids and goods must match AddGoods where a
    // purchase is to hand out an item.
    SubstituteTable("shop", ById(&ShopGoodsVo::id,
                                 {
                                     {.id = kRifleOffer, .goods_id = kRifle, .price = 10, .honour = 4, .gold = 200},
                                     {.id = kLimitedOffer, .goods_id = kAlloy, .limit_num = 2, .gold = 1},
                                     {.id = kEnergyOffer, .goods_id = kEnergyDrink, .price = 5},
                                     {.id = kRemoteOffer, .goods_id = 10005, .price = 20},
                                     {.id = kCheapHatOffer, .goods_id = kCheapHat, .gold = 3},
                                     {.id = kStockOffer, .goods_id = kStock, .gold = 3},
                                 }));
    SubstituteTable("cashshop", ById(&CashShopVO::id, {{.id = 1, .cash = 60, .price = 0.99f}}));
    // Commas part the awards of a pack and bars the cells of one award: the first pack holds three
    // awards, the second one.
    SubstituteTable("libao", ById(&LiBaoVO::id, {{1, "1|40,5|100,100|2|3", 6}, {2, "2|9", 0}}));
    const auto guns = ById(&BetGoodsVo::goods_id, {{kRifle, "3"}, {kShotgun, "2"}});
    // The last two texts of a row go together by position, as in "1,2" with "9,1", so an entry
    // added to one needs its partner in the other.
    const auto parts = ById(&BetGoodsVo::goods_id, {{kStock, "1", "1,2", "9,1"},
                                                    {kHeavyStock, "1", "4", "1"},
                                                    {kGrip, "1", "5", "1"},
                                                    {kSight, "1", "1,2", "9,1"},
                                                    {kClip, "1", "3", "1"}});
    // In each row the second number is nine times the first: 450 to 50, 180 to 20 and 9 to 1.
    // Types 0 and 2 draw from the guns, type 1 from the parts.
    SubstituteTable("betGoods",
                    ById(&BetGoodsConfigVo::type,
                         {{0, 50, 450, "1,4", "1,2", guns}, {1, 20, 180, "5", "1", parts}, {2, 1, 9, "1", "1", guns}}));
}

/// Every month's calendar is 50 gold, two hats, 4 energy, and then scrap.
void AddTasks() {
    // A zero in a goods condition leaves that property open: "goods|1|100|0|0|1" wants one item of
    // type 1 and subtype 100, while "goods|1|0|0|0|3" wants three guns of whatever subtype. The
    // task for three guns names the first fight as the one before it, which gives a test a chain
    // to follow.
    SubstituteTable(
        "task",
        ById(&TaskVO::task_id,
             {
                 {.task_id = kDailyFights, .type = 1, .award = "cash|3", .condition = "guanka|2"},
                 {.task_id = kDailyRifle, .type = 1, .award = "gold|5", .condition = "goods|1|100|0|0|1"},
                 {.task_id = kFirstFight,
                  .type = 2,
                  .award = "gold|25,goods|100|1|2,goods|400|1|5,exp|10",
                  .condition = "guanka|1"},
                 {.task_id = kOwnThreeGuns, .type = 2, .beforetask = kFirstFight, .condition = "goods|1|0|0|0|3"},
                 {.task_id = kPerfectCity2, .type = 3, .condition = "wanmeitongguan|2"},
                 {.task_id = kWaveTask, .type = 3, .condition = "wxtzwave|10"},
                 {.task_id = kDrawTen, .type = 3, .condition = "chouka|10"},
                 {.task_id = kStrengthenTo3, .type = 3, .condition = "qianghuadengji|3|1|100"},
                 {.task_id = kFinishCity1, .type = 3, .condition = "wanchengquyu|1|1"},
             }));
    TableByKey<BasicDialyCheckVO> calendar;
    for (int month = 1; month <= 12; ++month) {
        // The count starts over for every month and is raised before use, so days run from 1 to 4.
        // Later days have no row.
        int day = 0;
        for (const char* reward : {"1|50", "300|2", "3|4", "400|1"}) {
            ++day;
            calendar.Add(TableKey(month, day), Share(BasicDialyCheckVO{month, day, reward}));
        }
    }
    SubstituteTable("dialycheck", calendar);
}

}  // namespace

// All tables are replaced before the first InitData, because the managers take their data from
// them there. A test that substitutes a table afterwards has to call InitData of its manager
// again.
void Load() {
    for (const char* unused : {"EquipTrain", "EquipUpStarPro", "PlayerLevelAndExp", "equipStrengthStar", "equipUpgrade",
                               "equipproperty", "materialComposeList", "uppowerandlevel", "weaponandexp"}) {
        // These names are given an empty table, so no shipped content gets in through them.
        LocalDataManager::Instance().Substitute(unused, {});
    }
    for (const auto add : {AddTexts, AddGoods, AddUpgrades, AddPlayer, AddMaps, AddOffers, AddTasks}) add();
    LanguageManager::Instance().InitData();
    GoodsListManage::Instance().InitData();
    EquipManager::Instance().InitData();
    BetGoodsConfig::Instance().InitData();
    RoleBasicConfig::Instance().InitData();
    MapManager::Instance().InitData();
    SkillManager::Instance().InitData();
    TaskManager::Instance().InitData();
    DialyCheckManager::Instance().InitData();
    ShopManager::Instance().InitData();
    DropTable::Instance().InitData();
}

}  // namespace small_world
