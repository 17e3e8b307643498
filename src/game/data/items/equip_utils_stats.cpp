/*
 * Applies an item to a player's stats and compares the stats of two players. RetPlayerProperty
 * puts the item's own stats on the player record, and those of its parts and polish on the
 * separate bonus record behind attributeVo. A Change carries the sign through all these steps, so
 * putting on and taking off run the same code. MakeValueChangeDiff adds both records together
 * before it compares, and AddchangeValue keeps the differences of the wanted direction as text.
 */
#include "engine/text/numbers.hpp"
#include "game/base/constants.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/items/property_lines.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

namespace {

constexpr int kRateDecimals = 4;

/// Adds values to stats, or takes them away.
struct Change {
    // 1 to add, -1 to take away.
    int sign;

    // Works out the new value without storing it, for stats that have a getter and a setter; with
    // sign -1, a stat of 100 and a value of 30 give 70.
    int Applied(int stat, int value) const { return engine::WrapAdd(stat, engine::WrapMultiply(sign, value)); }
    // Turns ten-thousandths into a fraction: 250 becomes 0.025, or -0.025 when taking away.
    float Rate(int value) const { return static_cast<float>(sign) * static_cast<float>(value) / DataTran::BASE_PER; }

    void Add(int& stat, int value) const { stat = Applied(stat, value); }
    // Chosen by the type of the stat; the value goes in unscaled, unlike in AddRate.
    void Add(float& stat, int value) const { stat += static_cast<float>(sign) * static_cast<float>(value); }
    // Rates are floats, so adding a value and later taking it away can leave a tiny rounding
    // remainder.
    void AddRate(float& stat, int value) const { stat += Rate(value); }
};

/// The stats that an item and a part in its hole both pass on in the same way.
template <class Item>
void ApplyCommonStats(PlayerStats& stats, const Item& item, Change change) {
    // Items and parts name these fields alike, and PlayerStats fits both the player and the bonus
    // record, so one list serves both. A stat added here reaches both paths.
    change.Add(stats.hit, item.hit);
    change.Add(stats.dodge, item.dodge);
    change.Add(stats.ten, item.ten);
    change.Add(stats.speed, item.speed);
    change.Add(stats.reload_speed, item.reload_speed);
    change.Add(stats.ant_penetration, item.ant_penetration);
    change.Add(stats._weapon_speed, item.weapon_speed);
    // From here on the values are ten-thousandths and are stored as fractions.
    change.AddRate(stats.penetration, item.penetration);
    change.AddRate(stats.euip_drop, item.euip_drop);
    change.AddRate(stats.glod_get, item.glod_get);
    change.AddRate(stats.skill_effct_delay, item.skill_effct_delay);
    change.AddRate(stats.skill_tigger, item.skill_tigger);
    change.AddRate(stats.skill_effect_anti, item.skill_effect_anti);
    change.AddRate(stats.tjbq_anti, item.tjbq_anti);
    change.AddRate(stats.wxcfq_anti, item.wxcfq_anti);
    change.AddRate(stats.sdq_anti, item.sdq_anti);
    change.AddRate(stats.jjbq_anti, item.jjbq_anti);
    change.AddRate(stats.cfq_anti, item.cfq_anti);
    change.AddRate(stats.qjq_anti, item.qjq_anti);
}

void ApplyItem(PlayerBaseVo& player, const EquipVO& item, Change change) {
    // These stats are reached through getters and setters, so there is no reference to hand to
    // Add.
    player.SetHp(change.Applied(player.hp(), item.hp));
    player.SetDef(change.Applied(player.def(), item.def));
    player.SetCrit(change.Applied(player.crit(), item.crit));
    player.SetAttack(change.Applied(player.attack(), item.attack));
    player.SetAttDistan(change.Applied(player.att_distan(), item.att_distan));
    player.SetBulletNum(change.Applied(player.bullet_num(), item.bullet_num));
    player.SetCritHurt(player.crit_hurt() + change.Rate(item.crit_hurt));
    ApplyCommonStats(player, item, change);
    change.AddRate(player.exp_get, item.exp_per);
    change.AddRate(player.skill_cd, item.skill_cd);
}

void ApplyPart(PlayerAttributeVo& bonus, const GoodsInfo& part, Change change) {
    // The bonus record has plain fields for the stats that the player record keeps behind setters,
    // so these can be changed in place.
    change.Add(bonus.hp, part.hp);
    change.Add(bonus.def, part.def);
    change.Add(bonus.crit, part.crit);
    change.Add(bonus.attack, part.attack);
    change.Add(bonus.att_distan, part.att_distan);
    change.Add(bonus.bullet_num, part.bullet_num);
    change.AddRate(bonus.crit_hurt, part.crit_hurt);
    ApplyCommonStats(bonus, part, change);
    change.AddRate(bonus.exp_get, part.exp_get);
    change.Add(bonus.skill_cd, part.skill_cd);
}

void ApplyPolish(PlayerAttributeVo& bonus, const ItemProperty& property, Change change) {
    // These are compared with the whole key, so a key with the "t_" prefix does not match them. No
    // name here appears among the stats below, so one property changes at most one stat, and an
    // unknown key changes none.
    const std::pair<std::string_view, float*> rates[] = {
        {"penetration", &bonus.penetration}, {"glod_get", &bonus.glod_get},   {"euip_drop", &bonus.euip_drop},
        {"exp_get", &bonus.exp_get},         {"crit_hurt", &bonus.crit_hurt},
    };
    for (const auto& [key, stat] : rates) {
        if (key == property.key) change.AddRate(*stat, property.value);
    }

    // "t_attack" is the percentage form of "attack"; here it counts one point for each ten thousand begun.
    const bool isShare = property.key.starts_with("t_");
    const std::string_view name = std::string_view(property.key).substr(isShare ? 2 : 0);
    // A share of 500 gives 1 point and one of 12000 gives 2. Rounding comes before the sign is
    // applied, so taking the item off removes as many points as putting it on gave.
    const int amount =
        isShare ? engine::CeilToInt(static_cast<float>(property.value) / DataTran::BASE_PER) : property.value;
    const std::pair<std::string_view, int*> stats[] = {
        {"hp", &bonus.hp},     {"def", &bonus.def}, {"hit", &bonus.hit},       {"dodge", &bonus.dodge},
        {"crit", &bonus.crit}, {"ten", &bonus.ten}, {"attack", &bonus.attack}, {"bullet_num", &bonus.bullet_num},
    };
    for (const auto& [key, stat] : stats) {
        if (key == name) change.Add(*stat, amount);
    }
    // Goes into the same field as the weapon speed of the parts, so the two add up.
    if (name == "weapon_speed") change.Add(bonus._weapon_speed, amount);
}

/// The player holds the parts of the gun put on; taking a gun off leaves the hands empty. Other gear holds no parts.
void MountParts(PlayerBaseVo& player, const EquipVO& item, bool isAdd) {
    if (!item.isWeapon()) return;
    // Zero stands for no part, so taking a gun off clears every slot, whichever parts the player
    // held before.
    const auto held = [isAdd](int part) { return isAdd ? part : 0; };
    player.gunBodyId = held(item.gunBodyId);
    player.buttstockId = held(item.buttstockId);
    player.finderAdapterId = held(item.finderAdapterId);
    player.cartridgeId = held(item.cartridgeId);
    player.mufflerId = held(item.mufflerId);
    player.guardTimberId = held(item.guardTimberId);
    player.saggingId = held(item.saggingId);
}

/// A player's stats with their bonuses.
struct Totals {
    // Needs a player whose bonus record exists, since it is dereferenced without a check.
    explicit Totals(const PlayerBaseVo& player) : Totals(player, *player.attributeVo) {}
    Totals(const PlayerBaseVo& player, const PlayerAttributeVo& bonus)
        : attack(player.attack() + bonus.attack),
          hp(player.hp() + bonus.hp),
          crit(player.crit() + bonus.crit),
          bullets(player.bullet_num() + bonus.bullet_num),
          def(player.def() + bonus.def),
          hit(player.hit + bonus.hit),
          dodge(player.dodge + bonus.dodge),
          critHurt(player.crit_hurt() + bonus.crit_hurt),
          shotInterval(player.weapon_speed() + bonus.weapon_speed()) {}

    int attack, hp, crit, bullets, def, hit, dodge;
    float critHurt, shotInterval;
};

}  // namespace

EquipUtils::ValueChanges EquipUtils::MakeValueChangeDiff(const PlayerBaseVo& playerBaseVo1,
                                                         const PlayerBaseVo& playerBaseVo2, bool valueType) {
    // Bonuses are included, so parts and polish count: attack 100 with a bonus of 20 against 90
    // with 10 differs by 20.
    const Totals first(playerBaseVo1), second(playerBaseVo2);
    ValueChanges changes;
    // Every stat is offered, and AddchangeValue decides whether it is listed. Labels are looked up
    // in the language table, so that must be loaded; missing ones would all share the empty key.
    const auto offer = [&](const char* label, auto difference, bool isPercent = false) {
        AddchangeValue(TextOf(label), static_cast<float>(difference), changes, isPercent, valueType);
    };
    // Differences are the first player minus the second, so a positive one means that the first is
    // higher.
    offer("LABEL21", first.attack - second.attack);
    offer("LABEL22", first.hp - second.hp);
    offer("LABEL26", first.crit - second.crit);
    // Each record masks this float with its own offset, so equal values differ in their last digits.
    offer("LABEL32", engine::Round(double{first.critHurt - second.critHurt}, kRateDecimals), true);
    offer("LABEL30", first.bullets - second.bullets);
    offer("SHE_SHU", 60 / (first.shotInterval - second.shotInterval), true);
    offer("LABEL23", first.def - second.def);
    offer("LABEL24", first.hit - second.hit);
    offer("LABEL25", first.dodge - second.dodge);
    return changes;
}

void EquipUtils::AddchangeValue(const std::string& name, float value, ValueChanges& dic, bool isPercentValue,
                                bool valueType) {
    // Zero fails both tests, so equal stats are not listed. Losses keep their minus sign, and a
    // rate of 0.125 is written as "12.5%".
    if (valueType ? value > 0 : value < 0)
        dic.Set(name, isPercentValue ? engine::ToText(value * 100) + '%' : engine::ToText(value));
}

void EquipUtils::RetPlayerProperty(PlayerBaseVo& playerBaseVo, const EquipVO& equipVO, bool isAdd) {
    const Change change{isAdd ? 1 : -1};
    // Must exist, like the bonus record in Totals.
    PlayerAttributeVo& bonus = *playerBaseVo.attributeVo;
    ApplyItem(playerBaseVo, equipVO, change);
    MountParts(playerBaseVo, equipVO, isAdd);
    for (const Shared<GoodsInfo>& part : equipVO.holes) {
        // Empty holes are skipped, and the parts of anything but a gun add nothing.
        if (part && equipVO.isWeapon()) ApplyPart(bonus, *part, change);
    }
    // Polish is kept on the inventory record, found by the item's id; an item that is not owned
    // still gives its own stats and parts, but no polish.
    const Shared<GoodsInfo> owned = GoodsListManage::Instance().getGoodsInfo(equipVO.id);
    if (!owned) return;
    // The polish is read afresh on each call. Take an item off before its record leaves the
    // inventory or its polish changes, or the amounts removed will not match those added.
    for (const ItemProperty& property : ParseProperties(owned->polishPro)) ApplyPolish(bonus, property, change);
}

}  // namespace nightreap
