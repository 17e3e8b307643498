/*
 * Writes the tooltip of an item as lines of text, section by section, into one PropertyLines
 * builder. An item shown as a template gets the ranges its stats can roll, while an owned one gets
 * its actual values. Both forms share the fixed stats and, for guns, the sum of the mounted parts.
 * Polish and random properties arrive here as finished lines, which GetPropertyString has made
 * from their stored form.
 */
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/items/property_lines.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

namespace {

constexpr bool kPercent = true;

/// A stat that a new item rolls between two bounds of its template.
struct RolledStat {
    // Must match a key of EquipVO::GetPropertyValue, and is also what a star row's property is
    // searched for.
    const char* key;
    const char* label;
    // Pointers to members let one loop read the bounds of every stat from whichever template is
    // shown.
    int GoodsBasic::*low;
    int GoodsBasic::*high;
};

// The order here is the order of the lines in the tooltip.
constexpr RolledStat kRolledStats[] = {
    {"hp", "LABEL22", &GoodsBasic::baseHP, &GoodsBasic::maxHp},
    {"attack", "LABEL21", &GoodsBasic::baseAttack, &GoodsBasic::maxAttack},
    {"def", "LABEL23", &GoodsBasic::baseDef, &GoodsBasic::maxDef},
    {"hit", "LABEL24", &GoodsBasic::baseDex, &GoodsBasic::maxHit},
    {"dodge", "LABEL25", &GoodsBasic::baseDodge, &GoodsBasic::maxDodge},
    {"crit", "LABEL26", &GoodsBasic::crit, &GoodsBasic::maxCrit},
    {"ten", "LABEL27", &GoodsBasic::baseTenacity, &GoodsBasic::maxTen},
};

void AppendHeading(PropertyLines& lines, const std::string& key) { lines.builder += TextOf(key) + '\n'; }

void AppendSection(PropertyLines& lines, const std::string& headingKey, const std::string& body) {
    // Leaves out the heading too, so no section stands empty.
    if (body.empty()) return;
    AppendHeading(lines, headingKey);
    // The body brings its own line ends, as the text from GetPropertyString does.
    lines.builder += body;
}

void AppendRanges(PropertyLines& lines, const GoodsBasic& basic, int star) {
    const auto starRow = EquipManager::Instance().GetEquipPolishStar(TableKey(basic.type, star));
    for (const RolledStat& stat : kRolledStats) {
        // The star row raises only the stats it names; the others, and all of them without a row,
        // keep factor 1. With factor 1.5, bounds of 100 and 151 become 150 and 226.5, which
        // appendBasic rounds down to 226.
        const float factor = starRow && engine::Contains(starRow->property, stat.key) ? starRow->provalue : 1;
        lines.appendBasic(TextOf(stat.label), factor * static_cast<float>(basic.*stat.low),
                          factor * static_cast<float>(basic.*stat.high));
    }
}

void AppendFixedStats(PropertyLines& lines, const EquipVO& item) {
    lines.append(TextOf("SHE_CHENG"), item.att_distan);
    // Built by hand because a unit follows the number, which append cannot write. The test keeps
    // append's rule that 0 or less gives no line.
    if (item.weapon_speed > 0) {
        lines.builder += fmt::format("{} : {}{}\n", TextOf("SHE_SHU"), item.weapon_speed, TextOf("SHE_SHU_DANWEI"));
    }
    lines.append(TextOf("LABEL28"), item.penetration, kPercent);
    lines.append(TextOf("LABEL29"), item.ant_penetration, kPercent);
    lines.append(TextOf("LABEL30"), item.bullet_num);
    const std::pair<const char*, int> rates[] = {
        {"LABEL32", item.crit_hurt},    {"LABEL33", item.exp_per},           {"LABEL34", item.euip_drop},
        {"LABEL35", item.glod_get},     {"LABEL36", item.skill_cd},          {"LABEL37", item.skill_effct_delay},
        {"LABEL38", item.skill_tigger}, {"LABEL39", item.skill_effect_anti}, {"LABEL40", item.tjbq_anti},
        {"LABEL41", item.wxcfq_anti},   {"LABEL42", item.sdq_anti},          {"LABEL43", item.jjbq_anti},
        {"LABEL44", item.cfq_anti},     {"LABEL45", item.qjq_anti},
    };
    for (const auto& [label, rate] : rates) lines.append(TextOf(label), rate, kPercent);
    lines.append(TextOf("LABLE_40"), item.energy);
}

void AppendParts(PropertyLines& lines, const EquipVO& gun) {
    // Four null entries mean that no hole holds a part, so the heading is left out as well.
    if (std::count(gun.holes.begin(), gun.holes.end(), Shared<GoodsInfo>()) == EquipVO::kHoleCount) return;
    // Adds one stat over all holes, an empty one counting as 0: parts with attack 10 and 5 give
    // 15.
    const auto sum = [&gun](int GoodsInfo::*stat) {
        int total = 0;
        for (const Shared<GoodsInfo>& part : gun.holes) total = engine::WrapAdd(total, part ? (*part).*stat : 0);
        return total;
    };
    AppendHeading(lines, "PARTS_PROPERTY");
    lines.append(TextOf("LABEL21"), sum(&GoodsInfo::attack));
    lines.append(TextOf("LABEL24"), sum(&GoodsInfo::hit));
    lines.append(TextOf("LABEL26"), sum(&GoodsInfo::crit));
    lines.append(TextOf("LABEL30"), sum(&GoodsInfo::bullet_num));
    lines.append(TextOf("LABEL28"), sum(&GoodsInfo::penetration), kPercent);
    lines.append(TextOf("LABEL32"), sum(&GoodsInfo::crit_hurt), kPercent);
}

}  // namespace

std::string EquipVO::getProperyString() {
    PropertyLines lines;
    AppendHeading(lines, "BASIC_PROPERTY");
    if (isBasicInfo) {
        // The call loads the template if needed, which makes the direct use of _basic valid.
        // Without a template the ranges are skipped and the rest is still written.
        if (basic()) AppendRanges(lines, *_basic, star);
        AppendFixedStats(lines, *this);
        AppendSection(lines, "ADDITION_PROPERTY", polishPro);
    } else {
        // Stats that are 0 write no line, so an item lists only what it has.
        for (const RolledStat& stat : kRolledStats) lines.append(TextOf(stat.label), GetPropertyValue(stat.key));
        AppendFixedStats(lines, *this);
        AppendSection(lines, "ADDITION_PROPERTY", formatRandPro);
        // Owned items show random and polish properties apart, whereas the template form above
        // puts the polish lines under the addition heading.
        AppendSection(lines, "POLISH_PROPERTY", polishPro);
    }
    if (isWeapon()) AppendParts(lines, *this);
    return lines.builder;
}

std::string EquipVO::GetPropertyString(std::string_view proStr) {
    PropertyLines lines;
    for (const auto& [key, value] : ParseProperties(proStr)) {
        const Shared<EquipPropertyVo> property = GoodsListManage::Instance().getEquipProperty(key);
        // A key without a property entry serves as its own label, and its value is shown as a
        // plain number.
        lines.appendPolishPro(property ? property->Name : key, value, property && property->valueType != 0);
    }
    return lines.builder;
}

}  // namespace nightreap
