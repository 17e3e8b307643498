/*
 * Displays stars, stat texts and tips for items. The tip functions for goods ids first build an
 * item through CalculateEquipProperties, which prefers the one in the inventory and otherwise
 * makes one from its template and raises its stats by the star row. They all end in the same
 * ShowGoodsTips, which hands the item to the Hud and ignores null.
 */
#include "game/data/items/equip_utils.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/constants.hpp"
#include "game/base/hud.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

namespace {

/// The stat of that name among those that a star raises, or null.
int* StarredStat(EquipVO& item, std::string_view name) {
    // Pairs the names used in the star table with pointers into the given item, so a result is
    // valid only as long as that item lives.
    const std::pair<std::string_view, int*> stats[] = {
        {"hit", &item.hit},
        {"dodge", &item.dodge},
        {"attack", &item.attack},
        {"att_distan", &item.att_distan},
        {"hp", &item.hp},
        {"penetration", &item.penetration},
        {"weapon_speed", &item.weapon_speed},
        {"crit", &item.crit},
        {"ten", &item.ten},
        {"def", &item.def},
        {"bullet_num", &item.bullet_num},
        {"crit_hurt", &item.crit_hurt},
    };
    for (const auto& [statName, stat] : stats) {
        if (statName == name) return stat;
    }
    return nullptr;
}

}  // namespace

void EquipUtils::ShowStar(Node& trans, const Shared<EquipVO>& item) {
    // No item, or one that is not equipment, counts as 0 stars, which hides the row.
    ShowStar(trans, item && item->isEquip() ? item->star : 0);
}

void EquipUtils::ShowStar(Node& trans, int star) {
    const Ref<Node> row = trans.Find("Star");
    if (!row) return;
    row->SetActive(star > 0);
    if (star <= 0) return;
    // Sets each star both ways, because a reused cell may still show the stars of another item:
    // with 3 stars, 1 to 3 are lit and the rest are put out.
    for (int n = 1; n <= kMostItemStars; ++n) row->At(fmt::format("Star{}", n)).SetActive(star >= n);
}

std::string EquipUtils::MakeEquipPropertyValue(int num, bool isPercent) {
    // The cast comes before the division so that the fraction survives: 1250 gives 12.5, not 12.
    return isPercent ? engine::ToText(static_cast<float>(num) * 100 / DataTran::BASE_PER) + '%' : engine::ToText(num);
}

std::string EquipUtils::MakeEquipBasicPropertyValue(int min, int max, bool isPercent) {
    const std::string low = MakeEquipPropertyValue(min, isPercent);
    return max > 0 ? low + '-' + MakeEquipPropertyValue(max, isPercent) : low;
}

Shared<EquipVO> EquipUtils::CalculateEquipProperties(int goods_id, int star) {
    const GoodsListManage& inventory = GoodsListManage::Instance();
    const EquipManager& tables = EquipManager::Instance();
    // An owned item is returned with its own star and stats; the star argument matters only for
    // one made from the template.
    if (const Shared<GoodsInfo> owned = inventory.getOneTypeGoods(goods_id)) return tables.GetEquipByGoodsInfo(owned);

    const Shared<GoodsInfo> goods = inventory.MakeGoodsInfoByTypeId(goods_id);
    if (!goods) return nullptr;
    // The star must be on the record before the item is made from it.
    goods->star = star;
    Shared<EquipVO> item = tables.GetEquipByGoodsInfo(goods);
    const Shared<EquipPolishStarVO> starRow = tables.GetEquipPolishStar(TableKey(item->type, star));
    // Without a row for this type and star, the item keeps its unraised stats.
    if (!starRow) return item;
    for (const std::string& name : engine::Split(starRow->property, ',')) {
        // Names that are not in the list are skipped. The increase is rounded up: a stat of 101
        // with a factor of 0.1 gains 11 and becomes 112.
        if (int* stat = StarredStat(*item, name))
            *stat += engine::CeilToInt(starRow->provalue * static_cast<float>(*stat));
    }
    return item;
}

void EquipUtils::ShowGoodsTips(const Shared<EquipVO>& item) {
    if (item) Socket<Hud>::Get().ShowItemTip(item);
}

// Takes the id of one owned item, not the goods id that all items of a kind share.
void EquipUtils::ShowGoodsTips(int gid) { ShowGoodsTips(EquipManager::Instance().GetEquipById(gid)); }

void EquipUtils::ShowGoodsTipsByGoodsId(int goods_id, int star) {
    ShowGoodsTips(CalculateEquipProperties(goods_id, star));
}

void EquipUtils::ShowGoodsBasicTips(int goods_id, int star) {
    const Shared<EquipVO> item = CalculateEquipProperties(goods_id, star);
    if (!item) return;
    // Both fields are set before initProperties runs again, so that it works with them. The star
    // given here also replaces that of an owned item.
    item->isBasicInfo = true;
    item->star = star;
    item->initProperties();
    ShowGoodsTips(item);
}

}  // namespace nightreap
