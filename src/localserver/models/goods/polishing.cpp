/*
 * Polishing gives an item random extra properties in two steps that come as separate requests. A
 * roll is planned in full, paid for and stored on the item as "new_polish_pro"; applying it later
 * turns that text into attribute rows and makes it the current "polish_pro". Planning reads the
 * tables and changes nothing, so a missing row ends the roll before the player has paid.
 */
#include "engine/core/log.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/rules/draws.hpp"
#include "localserver/rules/masking.hpp"

namespace nightreap::localserver {
namespace {

// These numbers arrive in the request's type, so their order matters; 0 stands for none of them.
enum PolishType { kRollWithMaterial = 1, kRollWithCash, kApply };

/// All that one polish would do, worked out before anything is paid.
struct Polish {
    int quality = 0;
    // Rolls made at the present quality, which starts again from 0 when the quality rises.
    int count = 0;
    int material = 0;
    int materialNum = 0;
    int cash = 0;
    std::string properties;
};

// Takes the getter as a member pointer, so that the polishing tables share one check for missing
// rows. It throws rather than answer null, and RollPolish catches that.
template <class Record>
Shared<Record> Lookup(Shared<Record> (EquipManager::*table)(const std::string&) const, const std::string& key) {
    Shared<Record> row = (EquipManager::Instance().*table)(key);
    if (!row) throw Error("the polishing tables have no row {}", key);
    return row;
}

// Draws as many different names as the star row says, then a value for each from the row of type,
// quality and name. The result lists them as "name|value", joined by commas.
std::string RollProperties(int type, int quality, const EquipPolishVO& pool, const EquipPolishStarVO& star) {
    const std::vector<std::string> scaled = engine::Split(star.property, ',');
    std::vector<std::string> properties;
    for (const std::string& name : DrawDistinct(pool.propeties, pool.propeties_pro, star.propety_num)) {
        const auto values = Lookup(&EquipManager::GetEquipPolishPropertiesVO, TableKey(type, quality, name));
        int value = intval(DrawEntry(values->propeties_value, values->propeties_value_pro));
        // Names that the star row lists are scaled and rounded up: a value of 10 at a provalue of
        // 1.25 becomes 13.
        if (in_array(name, scaled)) value = engine::CeilToInt(star.provalue * static_cast<float>(value));
        properties.push_back(fmt::format("{}|{}", name, value));
    }
    return engine::Join(properties, ",");
}

Polish PlanPolish(const Row& item) {
    const int type = item.Int("type");
    // An item that has never been polished may have quality 0, which counts as 1.
    const int quality = std::max(item.Int("quality"), 1);
    const auto star = Lookup(&EquipManager::GetEquipPolishStar, TableKey(type, item.Int("star")));
    const auto current = Lookup(&EquipManager::GetEquipPolish, TableKey(type, quality));

    Polish polish{.quality = quality, .count = item.Int("polish_num")};
    // With a polishCount of 5, a count of 4 becomes 5. The roll after that raises the quality and
    // sets the count to 0 if the item's level is high enough; if not, count and quality stay, and
    // a later roll tries again.
    if (polish.count < current->polishCount) {
        ++polish.count;
    } else if (quality >= MAX_QUALITY) {
        polish.quality = MAX_QUALITY;
    } else if (item.Int("level") >= current->equiplevel) {
        polish = {.quality = quality + 1, .count = 0};
    }
    // The price comes from the quality that the roll reaches, so a roll that raises it already
    // costs the higher rate.
    const auto reached = Lookup(&EquipManager::GetEquipPolish, TableKey(type, polish.quality));
    polish.material = reached->material;
    polish.materialNum = star->material_num * reached->material_num;
    polish.cash = engine::ToInt(star->cash * static_cast<float>(reached->cash));
    // A roll that raises the quality takes its names from the new one and its values still from the old.
    polish.properties = RollProperties(type, quality, *reached, *star);
    return polish;
}

}  // namespace

void GoodsModel::PolishGoods(const CCMD15130& request) {
    const auto item = getPlayerGoodsInfo(request.gid);
    if (!item) return;
    if (request.type == kRollWithMaterial || request.type == kRollWithCash) {
        RollPolish(*item, request.type == kRollWithCash);
    } else if (request.type == kApply && !empty((*item)["new_polish_pro"])) {
        ApplyPolish(*item);
    }
}

void GoodsModel::RollPolish(const Row& item, bool withCash) {
    EquipManager::Instance().ResetEquipPolishConfig();
    Polish polish;
    try {
        polish = PlanPolish(item);
    } catch (const Error& error) {
        return engine::LogError("Item {} cannot be polished: {}", item.Int("goods_id"), error.what());
    }
    MData goods;
    const bool paid = withCash ? Pay("cash", polish.cash)
                               : PayMaterial(polish.material, polish.materialNum, "POLISH_GOODS_ERROR2", goods);
    if (!paid) return;

    // Count and quality take effect with the roll itself, even if it is never applied. The
    // properties wait, and another roll overwrites them.
    item.Assign({{"new_polish_pro", polish.properties}, {"polish_num", polish.count}, {"quality", polish.quality}});
    M("goods").Save();
    goods.Note(item);
    Reply("goods", goods);
    ReportTasks({"damo", fmt::format("damopinzhi|{}", polish.quality)});
    SendPlayerInfo();
}

void GoodsModel::ApplyPolish(const Row& item) {
    const int gid = item.Int("id");
    MData& attributes = M("goods_attribute");
    // The former polish is cleared first so that the two do not add up; attributes of other types
    // stay.
    attributes.RemoveIf([gid](const Row& row) { return row.Int("gid") == gid && row.Int("type") == GOODS_ATT_POLISH; });
    const std::string properties = item.Text("new_polish_pro");
    for (const Pieces& property : Entries(properties)) {
        AddGoodsAttribute(gid, GOODS_ATT_POLISH, property[0], property.Int(1));
    }
    // Emptying the stored roll keeps it from being applied a second time.
    item.Assign({{"polish_pro", properties}, {"new_polish_pro", ""}});
    M("goods").Save();
    if (item.Int("location") == ON_EQUIP) CalculatePlayer();
    Reply("goods", MData::Of({item}));
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
