/*
 * Checks the goods table and the tables that hang on it. `CheckGoods` goes through the goods
 * first, and for equipment looks up the rows that its type, subtype, stars and qualities key in
 * other tables. It then goes the other way, through the upgrade and material tables, to see that
 * the goods and properties they name exist. All findings go through the one `Checker`, and most
 * checks carry on after a failure, so one run can report many.
 */
#include <fmt/ranges.h>

#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "pack/game/checks.hpp"

namespace pack {
namespace {

// Stars and qualities both count from 1, so these are also the numbers of rows sought per item.
constexpr int kMostStars = 5;
constexpr int kTopQuality = 7;
constexpr size_t kMostMaterials = 3;
// `CheckGoods` looks these up whether or not a table refers to them.
constexpr std::array kGoodsTheCodeNames{10000, 10006, 10007, 40100, 50095, 50096, 50097, 50098};
/// A gun's subtype, which decides its shot and its pose.
constexpr std::array kGunKinds{"100 rifle",       "101 shotgun",        "102 SMG",
                               "103 machine gun", "104 machine pistol", "105 sniper rifle"};

/// The rows that the type and subtype key.
void CheckKind(Checker& check, const GoodsBasic& item) {
    const GameContent& game = check.game;
    if (item.type == GoodsType::TYPE_1) {
        // Each of these tables would refuse a subtype that is no kind.
        const bool isKind = item.subtype >= GoodsType::SUB_TYPE_100 && item.subtype <= GoodsType::SUB_TYPE_105;
        // Without the return, one bad subtype could bring up to seven more findings: one for
        // weapon2skill, one for equipStrength and five for the stars.
        if (!check.Expect(isKind, fmt::format("the subtype {} is not a kind of gun; the kinds are {}", item.subtype,
                                              fmt::join(kGunKinds, ", "))))
            return;
        check.Find(game.weaponSkills, item.subtype, "weapon2skill row");
    }
    // The levels must run from 1 to `maxStren` without a gap. The loop stops at the first missing
    // one, so an item with 20 levels and no rows gives one finding, not 20. A `maxStren` of 0
    // needs no row.
    for (int level = 1; level <= item.maxStren; ++level) {
        if (!check.Find(game.strengthening, TableKey(item.type, item.subtype, level), "equipStrength row")) break;
    }
    for (int star = 1; star <= kMostStars; ++star)
        check.Find(game.decompositions, TableKey(item.type, item.subtype, star), "deComposeequip row");
}

void CheckGun(Checker& check, const GoodsBasic& gun) {
    // Whether the gun's own parts list has an entry for these goods. Both the gun itself and its
    // initial parts are tested with it.
    const auto carries = [&gun](int id) {
        return std::any_of(gun.parts.begin(), gun.parts.end(), [id](const auto& part) { return part->goods_id == id; });
    };
    check.Expect(gun.range > 0, "a gun needs a range");
    check.Expect(carries(gun.goods_id), "a gun's parts must place the gun itself");
    for (const Shared<PartVO>& part : gun.parts) {
        check.Goods(part->goods_id);
        // Only the number of fields is checked here, so "0,0,0" passes and "0,0" does not.
        check.Expect(engine::Split(part->v, ',').size() == 3 && engine::Split(part->r, ',').size() == 3,
                     "a part needs a position and a rotation");
    }
    for (const int id : check.Numbers(gun.initParts))
        check.Expect(carries(id), fmt::format("the gun has no place for part {}", id));
    for (int star = 1; star <= kMostStars; ++star) {
        check.Find(check.game.collection, TableKey(gun.goods_id, star), "tujian row");
        check.Find(check.game.stars, TableKey(gun.goods_id, star), "EquipAndStar row");
    }
}

void CheckPolish(Checker& check, int type) {
    for (int quality = 1; quality <= kTopQuality; ++quality) {
        const auto polish = check.Find(check.game.polish, TableKey(type, quality), "EquipPolish row");
        // With no row there are no names to follow, and the other qualities are still worth
        // checking.
        if (!polish) continue;
        // The polish that raises the quality draws its names from the new one, but its values from the old.
        for (const std::string& name : engine::Split(polish->propeties, ',')) {
            // At quality 3 each name needs values for 2 and for 3. At quality 1 there is no lower
            // one, so `max` keeps the key at 1 and the same row is looked up twice.
            for (const int values : {std::max(quality - 1, 1), quality}) {
                check.Find(check.game.polishValues, TableKey(type, values, name), "polishProperties row");
            }
        }
    }
}

void CheckEquipment(Checker& check, const GoodsBasic& item) {
    const GameContent& game = check.game;
    CheckKind(check, item);
    for (int star = 1; star <= kMostStars; ++star) {
        check.Find(game.polishStars, TableKey(item.type, star), "EquipPolishStar row");
        // Of all equipment, just armour needs a bonus row for each star.
        if (GoodsType::IsArmour(item.type))
            check.Find(game.bonuses, TableKey(item.type, star), "drop_equip_config row");
    }
    // Type 3 needs the EquipPolishStar rows above but no EquipPolish rows.
    if (item.type != GoodsType::TYPE_3) CheckPolish(check, item.type);
    if (item.type == GoodsType::TYPE_1 || item.type == GoodsType::TYPE_3)
        check.Asset("template", "Prefab/Weapon/", item.modelId, "modelId");
    if (item.type == GoodsType::TYPE_1) CheckGun(check, item);
}

// For a row that draws properties by weight: `names` and `weights` are its two parallel lists, and
// each name must also be a known property.
void CheckPropertyChoice(Checker& check, const std::string& names, const std::string& weights) {
    check.Weights(names, weights);
    for (const std::string& name : engine::Split(names, ',')) check.Find(check.game.properties, name, "property");
}

void CheckUpgrades(Checker& check) {
    const GameContent& game = check.game;
    // Generic because two tables with different row types share these two field names.
    const auto checkValues = [&](const auto& row) { check.Weights(row.propeties_value, row.propeties_value_pro); };
    check.Each("equipStrength", game.strengthening, [&](const StrengthVO& row) {
        // Properties and values are parallel lists, as are materials and their counts below, so a
        // difference in length would leave an entry without its partner.
        check.Expect(row.properties.size() == row.values.size(), "each property needs a value");
        check.Expect(row.goodsList.size() == row.goodsNumList.size() && row.goodsList.size() <= kMostMaterials,
                     "up to three materials, each with a count");
        for (const int id : row.goodsList) check.Goods(id);
    });
    check.Each("EquipAndStar", game.stars, [&](const EquiStarVO& row) {
        check.Goods(row.goods_id);
        check.Goods(row.material);
    });
    check.Each("EquipPolish", game.polish, [&](const EquipPolishVO& row) {
        check.Goods(row.material);
        CheckPropertyChoice(check, row.propeties, row.propeties_pro);
    });
    check.Each("drop_equip_config", game.bonuses, [&](const DropEquipConfigVO& row) {
        CheckPropertyChoice(check, row.propeties, row.propeties_pro);
        for (const std::string& name : engine::Split(row.propeties, ',')) {
            // The key takes the type and star from the bonus row itself, so a property that can be
            // drawn at several stars needs values for each of them.
            check.Find(game.bonusValues, TableKey(row.type, row.star, name), "drop_equip_pro_value row");
        }
    });
    check.Each("polishProperties", game.polishValues, checkValues);
    check.Each("drop_equip_pro_value", game.bonusValues, checkValues);
}

void CheckMaterials(Checker& check) {
    const GameContent& game = check.game;
    check.Each("materialcompose", game.compositions, [&](const MaterialComposeVO& row) {
        check.Goods(row.goods_id);
        check.Goods(row.compose_goods);
    });
    for (size_t index = 0; index < game.materialList.size(); ++index) {
        // The list has no keys, so a finding gives the position, counted from 0.
        check.At("materialComposeList", std::to_string(index));
        check.Goods(game.materialList[index]->goods_id);
    }
    check.Each("deComposeequip", game.decompositions, [&](const DeComposeEquipVO& row) {
        // `goods_id` is a list here, not one id: it is weighed against `pro` and then read as
        // gifts.
        check.Weights(row.goods_id, row.pro);
        check.Gifts(row.goods_id, 2, 2);
    });
}

}  // namespace

void CheckGoods(Checker& check) {
    check.Each("goodsBasic", check.game.goods, [&](const GoodsBasic& item) {
        // An icon that a row leaves out is named after its model.
        check.Texture("Goods", item.icon, item.icon == item.modelId ? "modelId" : "icon", "its icon");
        if (GoodsType::IsEquipment(item.type)) CheckEquipment(check, item);
        if (item.type != GoodsType::TYPE_5) return;
        // An outfit's `modelId` may list several looks, and each needs a template of its own.
        for (const std::string& look : engine::Split(item.modelId, ','))
            check.Asset("template", "Prefab/Role/", look, "modelId");
    });
    for (const int id : kGoodsTheCodeNames) check.Goods(id);

    int place = 0;
    check.Each("tujian", check.game.collection, [&](const TuJianVO& row) {
        check.Goods(row.goods_id);
        // `place` counts rows from 0 across all guns, so the seventh row has place 6 and must hold
        // star 6 % 5 + 1 = 2. It advances on a mismatch too, so one missing row also puts the rows
        // after it out of step.
        check.Expect(row.star == place++ % kMostStars + 1, "a gun's five stars must follow one another");
    });
    CheckUpgrades(check);
    CheckMaterials(check);
}

}  // namespace pack
