/*
 * Turns goods records into item lists and writes items into rows. The backpack and owned lists
 * differ only in the records they pass to ItemsOf, which does the building and filtering. Rows
 * carry the item's id as text, so a click can be traced back through FindItem.
 */
#include "hud/items/grid/item_lists.hpp"

#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

ItemList ItemsOf(const std::vector<Shared<GoodsInfo>>& goods, const ItemFilter& keeps) {
    ItemList items;
    for (const Shared<GoodsInfo>& record : goods) {
        // The item is built first because the filter judges the item and not its record.
        Shared<EquipVO> item = EquipManager::Instance().GetEquipByGoodsInfo(record);
        // An empty filter keeps everything. It must be tested first, since calling an empty
        // std::function throws.
        if (!keeps || keeps(*item)) items.push_back(std::move(item));
    }
    return items;
}

ItemList BackPackItems(const ItemFilter& keeps) {
    return ItemsOf(GoodsListManage::Instance().BackPackGoodsList.Values(), keeps);
}

ItemList OwnedItems(const ItemFilter& keeps) {
    return ItemsOf(GoodsListManage::Instance().GetGoodsIds(GoodsType::TYPE_ALL, GoodsType::SUB_TYPE_ALL), keeps);
}

Shared<EquipVO> FindItem(const ItemList& items, int id) {
    // Each entry looked at is dereferenced, so the list must hold no null items.
    const auto found = std::ranges::find_if(items, [id](const Shared<EquipVO>& item) { return item->id == id; });
    return found == items.end() ? nullptr : *found;
}

std::string EquippedMark(const EquipVO& item) { return item.location == GoodsLocation::Equiping ? "E" : ""; }

std::string StrengthMark(const EquipVO& item) {
    // A strengthenable item at 3 gives "3"; at 0, or if it cannot be strengthened, the text is
    // empty.
    return item.CanStren() && item.stren_num > 0 ? engine::ToText(item.stren_num) : "";
}

Node& AddItemRow(ui::AnyNode content, const Shared<EquipVO>& item, ui::ClickHandler onClick) {
    Node& row = AddRow(content, "WeaponListItem", std::move(onClick));
    FillItemRow(row, item);
    return row;
}

// Needs an item: unlike the cells of the grids, a row has no empty state.
void FillItemRow(Node& row, const Shared<EquipVO>& item) {
    EquipUtils::ShowStar(row, item);
    ui::SetText(row, "labID", item->id);
    ui::SetPicture(row, "icon", item->goodsIcon());
    ui::SetText(row, "labName", item->NameString());
    ui::SetText(row, "labEquip", EquippedMark(*item));
    ui::SetText(row, "labStrenNum", StrengthMark(*item));
}

}  // namespace nightreap
