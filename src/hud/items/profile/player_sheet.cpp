/*
 * Turns a player's record into a list of attributes, and that list into the text of a few labels.
 * AttributesOf alone fixes which attributes there are and in what order, and both the printed
 * sheet and any comparison of totals build on it. Each entry keeps its value and its bonus apart.
 * DescribeSheet names the labels that ShowSheet writes to, so they must be bound before a player
 * is shown.
 */
#include "hud/items/profile/player_sheet.hpp"

#include "game/base/records/player_base_vo.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

Attribute Whole(const char* key, int value, int bonus) { return {key, double(value), double(bonus), ""}; }

// Turns fractions into percentages: a rate of 0.125 with a bonus of 0.05 becomes 12.5 and 5.
Attribute Percent(const char* key, float value, float bonus) {
    return {key, Attribute::Tidy(value * 100), Attribute::Tidy(bonus * 100), "%"};
}

std::string LineOf(const Attribute& attribute) {
    const auto& [key, value, bonus, unit] = attribute;
    std::string line = fmt::format("{} : {}{}", TextOf(key), engine::ToText(value), unit);
    // A bonus of zero or less is left out of the line. Without a unit, a space stands before the
    // closing bracket.
    if (bonus > 0) line += fmt::format(" [66ff00](+{}{})[-]", engine::ToText(bonus), *unit ? unit : " ");
    return line + '\n';
}

}  // namespace

double Attribute::Tidy(double percentage) { return engine::Round(percentage, 2); }

// The record must have its attributeVo. For hp the total is split, so that value and bonus add up
// to it again: 1200 with 200 added is listed as 1000 and 200.
std::vector<Attribute> AttributesOf(const PlayerBaseVo& player) {
    const PlayerAttributeVo& added = *player.attributeVo;
    return {
        Whole("LABEL21", player.attack(), added.attack),
        Whole("LABEL22", engine::WrapSubtract(player.hp(), added.hp), added.hp),
        Whole("LABEL23", player.def(), added.def),
        Whole("LABEL24", player.hit, added.hit),
        Whole("LABEL25", player.dodge, added.dodge),
        Whole("LABEL26", player.crit(), added.crit),
        Whole("LABEL27", player.ten, added.ten),
        Percent("LABEL28", player.penetration, added.penetration),
        Percent("LABEL29", player.ant_penetration, added.ant_penetration),
        Whole("LABEL30", player.bullet_num(), added.bullet_num),
        Percent("LABEL32", player.crit_hurt(), added.crit_hurt),
        Percent("LABEL33", player.exp_get, added.exp_get),
        Percent("LABEL34", player.euip_drop, added.euip_drop),
        Percent("LABEL35", player.glod_get, added.glod_get),
        Percent("LABEL40", player.tjbq_anti, added.tjbq_anti),
        Percent("LABEL41", player.wxcfq_anti, added.wxcfq_anti),
        Percent("LABEL42", player.sdq_anti, added.sdq_anti),
        Percent("LABEL43", player.jjbq_anti, added.jjbq_anti),
        Percent("LABEL44", player.cfq_anti, added.cfq_anti),
        Percent("LABEL45", player.qjq_anti, added.qjq_anti),
    };
}

void PlayerSheet::ShowSheet(const PlayerBaseVo& player) const {
    labName->SetText(TextOf("LABEL19") + player.name);
    labID->SetText(fmt::format("ID：{}", player.id));
    labLevel->SetText(TextOf("LABEL20") + engine::ToText(player.level));
    labVip->SetText(TextOf("VIP_LEVEL", {{"#", player.vipLevel}}));
    // The slider gets a fraction, such as 0.25 for 30 of 120. A maxExp of zero would mean a
    // division by zero, so the bar is then empty.
    expro->SetValue(player.maxExp > 0 ? float(player.exp) / float(player.maxExp) : 0);
    txtProg->SetText(fmt::format("{}/{}", player.exp, player.maxExp));

    std::string builder;
    // Each line brings its own line break, so the lines can simply be joined.
    for (const Attribute& attribute : AttributesOf(player)) builder += LineOf(attribute);
    labMsg->SetText(builder);
}

void PlayerSheet::DescribeSheet(engine::Fields& field) {
    field("labName", labName);
    field("labID", labID);
    field("labLevel", labLevel);
    field("labVip", labVip);
    field("labMsg", labMsg);
    field("expro", expro);
    field("txtProg", txtProg);
}

}  // namespace nightreap
