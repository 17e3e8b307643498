#pragma once

#include "engine/ui/touch/listener.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

// What the windows that list owned items have in common.
namespace nightreap {

/// What the "labID" of an empty cell reads.
constexpr int kNoItemId = -1;

using ItemList = std::vector<Shared<EquipVO>>;
using ItemFilter = std::function<bool(const EquipVO&)>;

/// A new view of each of those goods that passes the filter: `ItemsOf(goods, &EquipVO::CanPolish)`.
ItemList ItemsOf(const std::vector<Shared<GoodsInfo>>& goods, const ItemFilter& keeps = {});
ItemList BackPackItems(const ItemFilter& keeps = {});
/// What is worn, and then the backpack.
ItemList OwnedItems(const ItemFilter& keeps = {});
/// The item with that instance id, or none.
Shared<EquipVO> FindItem(const ItemList& items, int id);

/// "E" for an item that is worn, else nothing.
std::string EquippedMark(const EquipVO& item);
/// How often it was strengthened; nothing for never.
std::string StrengthMark(const EquipVO& item);

/// Appends a "WeaponListItem" row for the item. `ItemIdOfRow` leads back to it.
Node& AddItemRow(ui::AnyNode content, const Shared<EquipVO>& item, ui::ClickHandler onClick);
void FillItemRow(Node& row, const Shared<EquipVO>& item);

}  // namespace nightreap
