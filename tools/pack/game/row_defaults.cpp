/*
 * Completes rows from their keys, from their other fields or from the goods table. AddFilledIn
 * calls a FillIn for each row between reading and baking. Texts are filled only where they are
 * empty, so a written value wins, while step ids, level numbers and lengths are overwritten with
 * what the keys say.
 */
#include "pack/game/row_defaults.hpp"

#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"

namespace pack {
namespace {

/// The game spells "none" as "0".
const std::string kNone = "0";

void Default(std::string& text, const std::string& fallback) {
    if (text.empty()) text = fallback;
}

/// Gives each step its number, and answers the highest.
template <class Step>
int NumberSteps(const OrderedMap<int, Shared<Step>>& steps) {
    // The highest key counts, not the number of steps: steps 1, 2 and 5 give 5. Without steps the
    // answer is 0.
    int last = 0;
    for (const auto& [number, step] : steps) {
        step->id = number;
        Default(step->Effect, kNone);
        last = std::max(last, number);
    }
    return last;
}

// Derives the number of waves and the monsters to show. Rows of monster 7 in wave 0, 3 twice in
// wave 1 and 5 in wave 2 give a totalTimes of at least 2 and the list "3,5".
void FillIn(MapVO& map) {
    std::vector<int> monsterIds;
    for (const Shared<AreaVO>& area : map.areas) {
        for (const Shared<AreaMonsterVO>& row : area->monsters) {
            area->totalTimes = std::max(area->totalTimes, row->times);
            // Wave 0 holds the props, which are not shown. Each id is listed once, in the order of
            // first appearance.
            if (row->times > 0 && std::count(monsterIds.begin(), monsterIds.end(), row->id) == 0)
                monsterIds.push_back(row->id);
        }
    }
    Default(map.showMonster, engine::Join(monsterIds, ","));
}

}  // namespace

void FillIn(GoodsBasic& goods) { Default(goods.icon, goods.modelId); }

void FillIn(SkillVo& skill) {
    for (const auto& [number, level] : skill.levs) level->id = number;
}

void FillIn(ActVO& act) {
    act.len = NumberSteps(act.actSteps);
    for (const auto& [number, step] : act.actSteps) {
        Default(step->ItemName, kNone);
        Default(step->Root, kNone);
    }
}

void FillIn(HitVO& hit) { hit.len = NumberSteps(hit.hitSteps); }

void FillIn(MostXMlVO& monster) {
    // CheckMonster relies on this: an icon equal to modleId makes it name modleId as the field at
    // fault.
    Default(monster.icon, monster.modleId);
    Default(monster.effect, kNone);
    for (const auto& [number, level] : monster.levDict) level->Level = number;
}

void FillIn(CityVO& city) {
    for (const Shared<MapVO>& map : city.maps) FillIn(*map);
}

void FillIn(BetGoodsConfigVo& draw) {
    for (const auto& [id, prize] : draw.goodsList) prize->goods_id = id;
}

void FillIn(DropVO& drop, const TableById<GoodsBasic>& goods) {
    for (const Shared<ItemVO>& item : drop.items) {
        if (item->type == DropType::DROP_TYPE1) Default(item->icon, "icon_1");
        if (item->type == DropType::DROP_TYPE7) Default(item->icon, "icon_2");
        const Shared<GoodsBasic> basic = goods.Get(item->goods_id);
        // Goods that do not exist are passed over here and left for CheckDrop to refuse.
        if (item->type != DropType::DROP_TYPE6 || !basic) continue;
        // The goods were filled in earlier, so an icon they left out is already their modelId.
        Default(item->icon, basic->icon);
        Default(item->name, basic->goods_name);
        // The two defaults go together: one choice of no skill with one positive weight satisfies
        // Checker::SkillChoice.
        Default(item->skill, kNone);
        Default(item->skillpro, "1");
    }
}

// Copies the values into new records under the same keys and leaves the source rows unchanged.
TableById<PlayerLevelVO> ShownLevels(const TableById<MPlayerLevelAndExp>& levels) {
    TableById<PlayerLevelVO> shown;
    for (const auto& [level, row] : levels) {
        shown[level] = Make<PlayerLevelVO>(PlayerLevelVO{.level = row->level,
                                                         .exp = row->exp,
                                                         .hp = row->hp,
                                                         .speed = row->speed,
                                                         .energy = row->energy,
                                                         .att = row->attack,
                                                         .def = row->def,
                                                         .hit = row->hit,
                                                         .dodge = row->dodge,
                                                         .crit = row->crit,
                                                         .ten = row->ten,
                                                         .crit_hurt = row->crit_hurt});
    }
    return shown;
}

}  // namespace pack
