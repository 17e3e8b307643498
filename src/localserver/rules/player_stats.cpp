#include "localserver/rules/player_stats.hpp"

#include "engine/text/numbers.hpp"
#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/base_modle.hpp"
#include "localserver/rules/masking.hpp"

namespace nightreap::localserver {
namespace {

constexpr std::pair<std::string_view, int VIPVO::*> kVipBonuses[] = {
    {"bullet_num", &VIPVO::BulletNum},
    {"attack", &VIPVO::Attack},
    {"hp", &VIPVO::HP},
    {"def", &VIPVO::Def},
    {"crit_hurt", &VIPVO::CritHurt},
    {"weapon_speed", &VIPVO::Speed},
    {"att_distan", &VIPVO::att_distan},
};

void AddItemStats(const Row& sum, const Row& item) {
    for (const std::string_view stat : BASE_FIELD) sum.Add(stat, item.Real(stat));
}

/// A percentage acts on `stats`, the level's values plus the equipment's, and not on other bonuses.
void AddAttribute(const Row& bonuses, const Row& attribute, const Row& stats) {
    const std::string name = attribute.Text("fieldname");
    const int value = attribute.Real("fieldvalue");
    for (const auto& [percentage, stat] : PERCENT_FIELD) {
        if (percentage != name) continue;
        const float share = static_cast<float>(value) / PERCENT_BASE;
        return bonuses.Add(stat, engine::CeilToInt(share * static_cast<float>(stats.Int(stat))));
    }
    bonuses.Set(name, engine::WrapAdd(bonuses.IntOrZero(name), value));
}

void AddAttributes(const Row& bonuses, const std::vector<int>& itemIds, const Row& stats) {
    for (const Row& attribute : BaseModle::getListByIds("goods_attribute", "gid", itemIds)) {
        const int type = attribute.Int("type");
        if (type == GOODS_ATT_POLISH || type == GOODS_ATT_DROP) AddAttribute(bonuses, attribute, stats);
    }
}

void AddVipBonuses(const Row& bonuses, const VIPVO& vip, const Row& stats) {
    for (const auto& [stat, percent] : kVipBonuses) {
        const auto total = static_cast<float>(engine::WrapAdd(bonuses.Int(stat), stats.Int(stat)));
        bonuses.Add(stat, engine::FloorToInt(static_cast<float>(vip.*percent) / 100 * total));
    }
}

/// The member of the player's "equip" summary that shows such an item; empty when none does.
std::string_view ArmourSlot(int type, int subtype) {
    switch (type) {
        case GoodsType::TYPE_2: return subtype == 0 ? "hat" : "";
        case GoodsType::TYPE_6: return "cloth";
        case GoodsType::TYPE_7: return "pants";
        case GoodsType::TYPE_8: return "shoes";
        default: return {};
    }
}

}  // namespace

const MPlayerLevelAndExp& LevelRow(int level) {
    const auto row = EquipManager::Instance().GetMPlayerLevelAndExp(level);
    if (!row) throw Error("There is no player level {}", level);
    return *row;
}

Row LevelStats(const MPlayerLevelAndExp& level) {
    return {
        {"hp", level.hp},
        {"def", level.def},
        {"hit", level.hit},
        {"dodge", level.dodge},
        {"crit", level.crit},
        {"ten", level.ten},
        {"speed", level.speed},
        {"attack", level.attack},
        {"weapon_speed", level.weapon_speed},
        {"att_distan", level.att_distan},
        {"penetration", level.penetration},
        {"ant_penetration", 0},
        {"bullet_num", level.bullet_num},
        {"reload_speed", level.reload_speed},
        {"crit_hurt", level.crit_hurt},
        {"exp_get", level.exp_get},
        {"euip_drop", level.euip_drop},
        {"glod_get", level.glod_get},
        {"skill_cd", level.skill_cd},
        {"skill_effct_delay", level.skill_effct_delay},
        {"skill_tigger", level.skill_tigger},
        {"skill_effect_anti", level.skill_effect_anti},
        {"tjbq_anti", level.tjbq_anti},
        {"wxcfq_anti", level.wxcfq_anti},
        {"sdq_anti", level.sdq_anti},
        {"jjbq_anti", level.jjbq_anti},
        {"cfq_anti", level.cfq_anti},
        {"qjq_anti", level.qjq_anti},
    };
}

void BaseModle::CalculatePlayer() {
    const MPlayerLevelAndExp& level = LevelRow(PLAYER_LEVEL());
    const Row stats = LevelStats(level);
    const Row bonuses;
    for (const std::string_view stat : BASE_FIELD) bonuses.Set(stat, 0);

    // Attribute rows of item 0 belong to the player.
    std::vector<int> wornIds = {0};
    for (const Row& item : WornGoods()) {
        AddItemStats(stats, item);
        wornIds.push_back(item.Int("id"));
        for (const int partId : Pieces(item.Text("holes")).Ids()) {
            if (const auto part = PartThatCounts(partId)) AddItemStats(bonuses, *part);
        }
    }
    AddAttributes(bonuses, wornIds, stats);
    if (const auto vip = EquipManager::Instance().GetVIPVO(PLAYER_INFO.IntOrZero("vip"))) {
        AddVipBonuses(bonuses, *vip, stats);
    }
    ShiftStats(stats, PLAYER_RAND_NUM());
    ShiftStats(bonuses, PLAYER_RAND_NUM());

    MData& storedBonuses = M("player_attribute");
    storedBonuses.Clear();
    storedBonuses.record().Assign(bonuses);
    storedBonuses.Save();
    PLAYER_INFO.Set("max_energy", level.energy);
    PLAYER_INFO.Set("hp_lim", level.hp);
    PLAYER_INFO.Assign(stats);
    SavePlayer();
}

Row BaseModle::getPlayerInfo() {
    // An empty record is how "no role yet" is told, so nothing may be written into one.
    if (PLAYER_INFO.IsEmpty()) return PLAYER_INFO;
    const Row weapon{{"gunbody", "0"},   {"buttstock", "0"}, {"finderadapter", "0"}, {"sagging", "0"},
                     {"cartridge", "0"}, {"muffler", "0"},   {"guardtimber", "0"},   {"parts", ""}};
    const Row equip;
    std::string cloth = "0";
    for (const Row& item : WornGoods()) {
        const int type = item.Int("type");
        const int subtype = item.Int("subtype");
        if (type == GoodsType::TYPE_1 && subtype >= GoodsType::SUB_TYPE_100 && subtype <= GoodsType::SUB_TYPE_105) {
            weapon.Set("gunbody", item["goods_id"]);
            weapon.Set("parts", item["parts"]);
        } else if (type == GoodsType::TYPE_5 && subtype == GoodsType::SUB_TYPE_6) {
            cloth = item.Text("goods_id");
        } else if (const std::string_view slot = ArmourSlot(type, subtype); !slot.empty()) {
            equip.Set(slot, item["goods_id"]);
        }
    }
    PLAYER_INFO.Set("weapon", weapon);
    PLAYER_INFO.Set("cloth", cloth);
    PLAYER_INFO.Set("equip", equip);
    PLAYER_INFO.Set("addtion_attribute", M("player_attribute"));
    return PLAYER_INFO;
}

}  // namespace nightreap::localserver
