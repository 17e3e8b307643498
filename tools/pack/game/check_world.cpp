/*
 * Checks monsters, drop tables, cities and star awards against one another and against the assets
 * that they name. CheckWorld walks each table through Checker::Each, and the helpers descend from
 * city to map, area and spawn row. Rules go through the Checker, which refuses at the place in
 * hand, so a helper opens an Inside before it states a rule about a nested record. The ids of the
 * maps seen so far are shared by all cities, because they must be unique across them.
 */
#include "game/base/constants.hpp"
#include "game/base/kinds.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "pack/game/checks.hpp"
#include "pack/templates/level_areas.hpp"

namespace pack {
namespace {

constexpr int kBoxSize = 3;
constexpr int kPlainBoxes = 10005, kRichBox = 10006, kTrials = 10014, kWheel = 10015;
constexpr int kLastTrialGun = 30;
constexpr int kWheelSectors = 8, kWheelGroups = 5, kWheelWeight = 10000;
constexpr std::array kShelterMaps{100, 601, 602, 603};

// Find has already dealt with a dangling id, so a missing hit ends the check without a second
// refusal.
void CheckDeathHit(Checker& check, int id) {
    const Shared<HitVO> hit = check.Find(check.game.hits, id, "hit");
    if (!hit) return;
    const bool dies = std::any_of(hit->hitSteps.begin(), hit->hitSteps.end(),
                                  [](const auto& entry) { return entry.second->HitKey == "die"; });
    check.Expect(dies, fmt::format("hit {} does not set die", id));
}

// Answers false at the first skill that is not found or when the rule is broken, which tells
// CheckMonster to stop. An empty SkillID fails, since nothing sets `attacks`. SkillID "11,12" with
// SkillLevel "1" fails too: two skills against one level.
bool CheckMonsterSkills(Checker& check, const MonsterLevelVO& level) {
    const std::vector<int> ids = check.Numbers(level.SkillID);
    bool attacks = false;
    for (const int id : ids) {
        const Shared<SkillVo> skill = check.Skill(id);
        if (!skill) return false;
        attacks |= skill->ActType == 1;
    }
    return check.Expect(attacks && ids.size() == check.Numbers(level.SkillLevel).size(),
                        "a monster needs an active skill, and a level for each skill");
}

void CheckMonster(Checker& check, const MostXMlVO& monster) {
    const GameContent& game = check.game;
    check.Sound(monster.dieSound);
    check.Sound(monster.hitsound);
    check.Expect(!monster.modleId.empty(), "a monster needs a modleId");
    check.Asset("template", "Prefab/Monster/", monster.modleId, "modleId");
    // This type needs only a model, its sounds, two hits with consecutive ids and a skill. Its
    // critHitId is looked up among the skills, while for other monsters it is a hit, so this
    // branch must return before the rules below.
    if (monster.type == MonsterType::TYPE4) {
        for (const int hit : {monster.dieHitId, monster.dieHitId + 1}) check.Find(game.hits, hit, "hit");
        check.Skill(monster.critHitId);
        return;
    }
    check.Expect(monster.type != MonsterType::TYPE5, "a treasure box cannot be collected");
    // The dungeon window shows a portrait of each monster of a map, but not its props.
    check.Texture("mstIcon", monster.icon, monster.icon == monster.modleId ? "modleId" : "icon", "its portrait");
    // Asset lets an empty name pass, so an empty control has to be refused here.
    if (check.Expect(!monster.control.empty(), "a monster needs a control"))
        check.Asset("animator", "Animations/Monster/", monster.control, "control");
    check.Expect(monster.relSpeed > 0 && monster.retime > 0 && monster.deathTime > 0,
                 "relSpeed, retime and deathTime must be above 0");
    check.Expect(monster.brNames.size() == monster.brBlood.size(), "each part that breaks needs a share of health");
    CheckDeathHit(check, monster.dieHitId);
    CheckDeathHit(check, monster.critHitId);
    if (monster.summon != 0) check.Find(game.monsters, monster.summon, "monster");
    for (const auto& [number, level] : monster.levDict) {
        // Each level gets its own place and its own allowance of refusals. Stopping at the first
        // bad level keeps a mistake that is repeated in every level from being reported for each.
        const Checker::Inside inside(check, level.Get());
        if (!CheckMonsterSkills(check, *level)) break;
    }
}

void CheckDrop(Checker& check, const DropVO& drop) {
    std::set<int> ids;
    for (const Shared<ItemVO>& item : drop.items) {
        // An id of 0 or below fails before the insert, and a repeated id fails because the insert
        // adds nothing.
        check.Expect(item->id > 0 && ids.insert(item->id).second, "each item needs an id of its own, above 0");
        check.Expect(item->probability > 0, "each item needs a probability");
        if (item->type != DropType::DROP_TYPE6) continue;
        // The skills default to the goods' own.
        if (check.Goods(item->goods_id)) check.SkillChoice(item->skill, item->skillpro);
    }
}

// These tables are known by fixed ids, so their sizes and layout are checked beyond what CheckDrop
// asks of every table. The row in hand is still the drop source as a whole when the sizes are
// checked.
void CheckPrizeTables(Checker& check) {
    check.Drop(kPlainBoxes, 2 * kBoxSize);
    check.Drop(kRichBox, kBoxSize);
    check.Drop(kTrials);
    check.Drop(kWheel, kWheelGroups * kWheelSectors);
    // Drop has already dealt with a missing table, so it is merely skipped here. At then moves the
    // refusals to the table's own row.
    if (const Shared<DropVO> trials = check.game.drops.Get(kTrials)) {
        check.At("drop", std::to_string(kTrials));
        const auto& items = trials->items;
        // The order of the list matters: it is split at the first id above 30. Ids 1, 2, 31, 32
        // pass, with two items from 31 on; a list that starts with 31 has no gun before the split
        // and is refused.
        const auto others =
            std::find_if(items.begin(), items.end(), [](const auto& item) { return item->id > kLastTrialGun; });
        check.Expect(others != items.begin() && items.end() - others >= 2,
                     "trials need guns with ids up to 30, then two items above");
    }
    if (const Shared<DropVO> wheel = check.game.drops.Get(kWheel)) {
        check.At("drop", std::to_string(kWheel));
        std::map<size_t, int> weights;
        // Items are grouped by position: 0 to 7 make group 0, 8 to 15 group 1. An incomplete last
        // group is weighed as well.
        for (size_t i = 0; i < wheel->items.size(); ++i) weights[i / kWheelSectors] += wheel->items[i]->probability;
        for (const auto& [group, weight] : weights)
            check.Expect(weight == kWheelWeight, "each eight sectors must weigh 10000");
    }
}

// Maps of these two types are held to the rules on difficulties, and need a door and a lock
// between their areas.
bool IsCampaignMap(const MapVO& map) {
    return map.type == GameSenceType::MMO_SENCE || map.type == GameSenceType::LIMIT_MMO_SENCE;
}

void CheckSpawn(Checker& check, const MapVO& map, const AreaMonsterVO& row) {
    const Checker::Inside inside(check, &row);
    const Shared<MostXMlVO> monster = check.Find(check.game.monsters, row.id, "monster");
    if (!monster) return;
    const bool isProp = monster->type == MonsterType::TYPE4;
    // The comparison fails both ways: for a prop in a later wave and for any other monster in wave
    // 0.
    check.Expect(isProp == (row.times == 0), "wave 0 holds the props and nothing else");
    check.Expect(isProp || row.num > 0, "a spawn row needs a num");
    const bool scales = IsCampaignMap(map) && !isProp;
    // The monster must have a level for each difficulty. With level 10, middle 20 and difficult
    // 40, that means levels 10, 30 and 50. On other maps, and for props, only the row's own level
    // is needed.
    for (const int added : {0, scales ? map.middle : 0, scales ? map.difficult : 0}) {
        check.Find(monster->levDict, row.level + added, fmt::format("monster {} of level", row.id));
    }
    if (row.dropId != 0) check.Drop(row.dropId, kBoxSize);
}

/// A wave that has no row ends the area's fight before the waves after it: the first row beyond the gap is refused.
void CheckWaves(Checker& check, const AreaVO& area) {
    std::set<int> waves;
    for (const Shared<AreaMonsterVO>& row : area.monsters) waves.insert(row->times);
    // FillIn has raised totalTimes to at least the highest wave of any row. Rows in waves 1 and 3
    // thus give 3, and the missing wave 2 is refused at the row of wave 3. A gap with no row
    // beyond it comes from a totalTimes larger than the rows reach, and is refused at the area.
    for (int wave = 1; wave <= area.totalTimes; ++wave) {
        if (waves.contains(wave)) continue;
        const auto beyond = std::ranges::find_if(area.monsters, [wave](const auto& row) { return row->times > wave; });
        if (beyond == area.monsters.end()) {
            check.Expect(false, fmt::format("there is no wave {} of the {}", wave, area.totalTimes));
            continue;
        }
        const Checker::Inside inside(check, beyond->Get());
        check.Expect(false, fmt::format("there is no wave {} before wave {}", wave, (*beyond)->times));
    }
}

void CheckArea(Checker& check, const MapVO& map, const AreaVO& area, int number) {
    const Checker::Inside inside(check, &area, fmt::format("map {}, area {}", map.id, area.id));
    check.Expect(area.id == number, "the areas of a map must count from 1");
    for (const Shared<AreaMonsterVO>& row : area.monsters) CheckSpawn(check, map, *row);
    CheckWaves(check, area);
    check.Expect(!area.playerPos.empty() && !area.cameraoffset.empty(), "needs a playerPos and a cameraoffset");
    // Ids count from 1, so the last area has an id equal to the number of areas and needs no way
    // onward. Of three areas, 1 and 2 need a door and a lock.
    if (IsCampaignMap(map) && area.id < std::ssize(map.areas)) {
        check.Expect(!area.doorname.empty() && !area.lockname.empty(), "needs a door and a lock");
    }
    // The names below are built from the level, and CheckMap has already refused a map without
    // one.
    if (map.resid <= 0) return;
    const std::string level = std::to_string(map.resid);
    const Asset holder{"level", level};
    const engine::Vec3 min = VectorUtils::String2Vet3(area.minVet), max = VectorUtils::String2Vet3(area.maxVet);
    check.Asset("area", "", FieldArea(level, min, max), "minVet, maxVet",
                {.text = "they are the corners of an area of the level's battle/field",
                 .alike = level + " ",
                 .holder = holder});
    check.Asset("door", level + "/", area.doorname, "doorname", {.holder = holder});
    check.Asset("door", level + "/", area.lockname, "lockname", {.holder = holder});
}

void CheckMap(Checker& check, const MapVO& map) {
    const Checker::Inside inside(check, &map, fmt::format("map {}", map.id));
    if (check.Expect(map.resid > 0, "needs the resid of its level"))
        check.Asset("level", "", std::to_string(map.resid), "resid");
    check.Texture("FuBen", map.thumbnail, "thumbnail", "its picture");
    check.Sound(map.bgSound);
    check.Sound(map.bossAppear);
    if (map.type == GameSenceType::CHALLENGE_SENCE) check.Drop(map.dropid);
    if (IsCampaignMap(map)) {
        // One drop table for each difficulty, like the three numbers in exp.
        for (const int id : {map.dropid, map.dropid1, map.dropid2}) check.Drop(id);
        check.Expect(check.Numbers(map.exp).size() == 3, "needs an exp for each difficulty");
    }
    check.Expect(map.type == GameSenceType::CITY_SENCE || !map.areas.empty(), "needs an area");
    int number = 0;
    for (const Shared<AreaVO>& area : map.areas) CheckArea(check, map, *area, ++number);
}

/// `taken` holds the maps checked so far, by id: a map id is the game's key to a map in any city.
void CheckCity(Checker& check, const CityVO& city, std::map<int, const MapVO*>& taken) {
    std::set<int> ids;
    for (const Shared<MapVO>& map : city.maps) {
        // try_emplace leaves an earlier entry as it is, so `first` leads to the map that holds the
        // id and the refusal can say where it stands. The pointers stay valid because the cities
        // own the maps.
        const auto [first, isNew] = taken.try_emplace(map->id, map.Get());
        if (!isNew) {
            const Checker::Inside inside(check, map.Get(), fmt::format("map {}", map->id));
            check.Expect(false,
                         fmt::format("the id {} is taken by the row at {}", map->id, check.WhereIs(first->second)));
            continue;
        }
        // A win opens the map with the next id.
        if (map->type == GameSenceType::MMO_SENCE && !ids.empty()) {
            const Checker::Inside inside(check, map.Get(), fmt::format("map {}", map->id));
            // The comparison is with the highest id accepted so far in this city. After 101 and
            // 102, a map 104 is refused; it is still added, so 105 after it passes and one gap
            // gives one refusal.
            check.Expect(map->id == *ids.rbegin() + 1, "a city's map ids must follow one another");
        }
        ids.insert(map->id);
        CheckMap(check, *map);
    }
    // Only city 0 has to hold these maps.
    for (const int id : kShelterMaps)
        check.Expect(city.id != 0 || ids.contains(id), fmt::format("there is no map {}", id));
}

}  // namespace

void CheckWorld(Checker& check) {
    const GameContent& game = check.game;
    check.Each("monster", game.monsters, [&](const MostXMlVO& monster) { CheckMonster(check, monster); });
    check.Each("drop", game.drops, [&](const DropVO& drop) { CheckDrop(check, drop); });
    CheckPrizeTables(check);
    // Lives outside the walk over the cities, so that an id used in one city is also refused in
    // the next.
    std::map<int, const MapVO*> maps;
    check.Each("map", game.cities, [&](const CityVO& city) { CheckCity(check, city, maps); });
    for (const int id : {0, 1, 9999}) check.Find(game.cities, id, "city");
    check.Each("fubenaward", game.starAwards, [&](const FuBenAwardVO& award) {
        check.Find(game.cities, award.cityid, "city");
        check.Expect(award.love == 0, "friendship that is awarded cannot be spent");
        check.Gifts(award.goods, 3, 3);
    });
}

}  // namespace pack
