/*
 * Runs a single correction over the save: it lowers attack values in goods_attribute, rewrites the
 * matching text on the items, recalculates the player and then sets the marker. It leaves without
 * a marker when there are no attributes or no limits for the player's level, so a later call tries
 * again.
 */
#include "localserver/rules/attack_correction.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/level_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/base_modle.hpp"

namespace nightreap::localserver {
namespace {

// Keeps the item's text equal to its attribute row: "attack|90,hp|5" with 40 becomes
// "attack|40,hp|5".
void RewriteAttackProperty(const Row& item, int attack) {
    std::vector<std::string> properties;
    for (const Pieces& property : Entries(item.Text("randpro"))) {
        if (property.Count() < 2) continue;
        properties.push_back(property[0] == "attack" ? fmt::format("attack|{}", attack)
                                                     : engine::Join(property.All(), "|"));
    }
    item.Set("randpro", engine::Join(properties, ","));
}

}  // namespace

void CorrectAttackOnce() {
    MData& marker = M("revisedgoods");
    MData& attributes = M("goods_attribute");
    if (!marker.IsNull() || attributes.IsNull()) return;
    BaseModle model;
    const auto limits = EquipManager::Instance().GetMaxAttributeVO(model.PLAYER_LEVEL());
    if (!limits) return;

    // With a maximum of 500 and a player attack of 460, each attribute may keep 40.
    const int allowed = std::max(limits->attack - model.PLAYER_INFO.Real("attack"), 0);
    for (const Row& attribute : attributes) {
        if (attribute.Text("fieldname") != "attack" || attribute.Real("fieldvalue") <= allowed) continue;
        attribute.SetReal("fieldvalue", allowed);
        // The attribute rows of a decomposed item outlive it.
        if (const auto item = BaseModle::getPlayerGoodsInfo(attribute.Int("gid")))
            RewriteAttackProperty(*item, allowed);
    }
    attributes.Save();
    M("goods").Save();
    model.CalculatePlayer();
    // Set last, so a run that breaks off is repeated.
    marker.record().Set("v", "1");
    marker.Save();
}

}  // namespace nightreap::localserver
