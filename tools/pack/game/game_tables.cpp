/*
 * Adds every table of the game to the bake and then checks the ones that refer to one another.
 * AddGameTables runs the groups in order, keeping the tables that the checks need in a
 * GameContent. Rows are filled in before they are baked, so the checks and the baked data agree.
 * The checks start only after ReadAll succeeds.
 */
#include "game/base/records/guild_records.hpp"
#include "pack/game/checks.hpp"
#include "pack/game/row_defaults.hpp"
#include "pack/tables/tables.hpp"

namespace pack {
namespace {

template <class Root>
void Add(Tables& tables, Root& table, const std::string& name, std::string_view keyPattern = {}) {
    // The table is stored first and Held is given the address of the stored member, since the
    // checks later ask about refused rows by that address.
    table = tables.Add<Root>(name, keyPattern);
    tables.Held(&table, name);
}

/// Adds a table whose rows are completed before they are baked.
template <class Record, class... Context>
void AddFilledIn(Tables& tables, TableById<Record>& table, const std::string& name, std::string_view keyPattern,
                 const Context&... context) {
    table = tables.Read<TableById<Record>>(name, keyPattern);
    tables.Held(&table, name);
    // The rows are shared records, so filling them in changes the table itself. It has to happen
    // before Bake, or the defaults would be absent from the baked table.
    for (const auto& [key, row] : table) FillIn(*row, context...);
    tables.Bake(name, table);
}

void AddGoods(Tables& tables, GameContent& game) {
    AddFilledIn(tables, game.goods, "goodsBasic", "${goods_id}");
    Add(tables, game.properties, "equipproperty");
    // The pattern names the fields that form a row's key: goods 12 with star 3 is found under
    // "12_3".
    Add(tables, game.collection, "tujian", "${goods_id}_${star}");
    Add(tables, game.compositions, "materialcompose", "${goods_id}");
    Add(tables, game.materialList, "materialComposeList");
    Add(tables, game.decompositions, "deComposeequip", "${type}_${subtype}_${star}");
}

void AddUpgrades(Tables& tables, GameContent& game) {
    Add(tables, game.strengthening, "equipStrength");
    Add(tables, game.stars, "EquipAndStar", "${goods_id}_${star}");
    Add(tables, game.polish, "EquipPolish");
    Add(tables, game.polishStars, "EquipPolishStar");
    Add(tables, game.polishValues, "polishProperties", "${type}_${quality}_${name}");
    Add(tables, game.bonuses, "drop_equip_config", "${type}_${star}");
    Add(tables, game.bonusValues, "drop_equip_pro_value", "${type}_${star}_${name}");
    // The tables from here on are baked without being kept in GameContent, so the checks cannot
    // look into them.
    tables.Add<TableByKey<StrengthStarVO>>("equipStrengthStar", "${star}");
    tables.Add<TableByKey<EquipUpStarProVO>>("EquipUpStarPro");
    tables.Add<TableByKey<EquipTrainVO>>("EquipTrain", "${id}");
    tables.Add<OrderedMap<int, RecordList<EquipLevelVO>>>("equipUpgrade");
    tables.Add<TableById<EquipHoleVO>>("weaponhole", "${hole_num}");
    tables.Add<TableById<WeaponPartUnloadVO>>("weaponpartunload", "${star}");
    tables.Add<TableById<WeaponAndExpVO>>("weaponandexp", "${level}");
}

void AddSkills(Tables& tables, GameContent& game) {
    AddFilledIn(tables, game.skills, "cSkill", "${Id}");
    AddFilledIn(tables, game.acts, "act", "${Id}");
    AddFilledIn(tables, game.hits, "hit", "${Id}");
    Add(tables, game.unlockedSkills, "nrskill", "${SkillId}");
    Add(tables, game.weaponSkills, "weapon2skill", "${type}");
    Add(tables, game.buffEffects, "buffEffect");
}

void AddWorld(Tables& tables, GameContent& game) {
    AddFilledIn(tables, game.monsters, "monster", "${mid}");
    // The goods are passed along because drop items take their icon and name from them. AddGoods
    // must have run by now; with an empty goods table those fields would stay empty.
    AddFilledIn(tables, game.drops, "drop", "${id}", game.goods);
    AddFilledIn(tables, game.cities, "map", "${id}");
    Add(tables, game.starAwards, "fubenaward", "${cityid}_${star}");
}

void AddPlayer(Tables& tables, GameContent& game) {
    Add(tables, game.levels, "palyerlevelexp", "${level}");
    // Bakes a second table from the rows just read, so it must follow the line above.
    tables.Bake("PlayerLevelAndExp", ShownLevels(game.levels));
    Add(tables, game.careers, "roleCareer", "${career_id}");
    Add(tables, game.roles, "roleBorn");
    Add(tables, game.features, "functionlock", "${id}");
    Add(tables, game.guide, "newstep", "${key}");
    tables.Add<TableById<UpPowerAndLevelVO>>("uppowerandlevel", "${level}");
    tables.Add<TableById<MaxAttributeVO>>("maxattribute", "${level}");
    tables.Add<TableById<VIPVO>>("vip", "${Id}");
    tables.Add<RecordList<RandNameVo>>("randname");
    tables.Add<SociatyTremVO>("SociatyTrem");
    tables.Add<RecordList<SociatySuperviseVO>>("Sociaty");
}

void AddEconomy(Tables& tables, GameContent& game) {
    Add(tables, game.tasks, "task", "${task_id}");
    Add(tables, game.checkIn, "dialycheck", "${month}_${day}");
    Add(tables, game.shop, "shop", "${id}");
    Add(tables, game.giftPacks, "libao", "${id}");
    AddFilledIn(tables, game.draws, "betGoods", "${type}");
    Add(tables, game.cashShop, "cashshop", "${id}");
}

}  // namespace

void AddGameTables(Tables& tables) {
    // Lives until the last check has run, since the Checker holds a reference to it and Tables
    // knows its members by address.
    GameContent game;
    tables.AddTexts("lan");
    Add(tables, game.sounds, "zombiesound", "${id}");
    Add(tables, game.coefficients, "zombiecoefficient");
    AddGoods(tables, game);
    AddUpgrades(tables, game);
    AddSkills(tables, game);
    AddWorld(tables, game);
    AddPlayer(tables, game);
    AddEconomy(tables, game);

    // Without this return the rules would run on incomplete tables and add refusals that only
    // follow from the first failure.
    if (!tables.ReadAll()) return;
    Checker checker(tables, game);
    CheckGoods(checker);
    CheckSkills(checker);
    CheckWorld(checker);
    CheckProgress(checker);
    CheckAssets(checker);
}

}  // namespace pack
