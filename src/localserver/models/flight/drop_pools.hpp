#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/drop_records.hpp"

namespace nightreap::localserver {

using DropItems = std::vector<Shared<ItemVO>>;

/// The items of a drop table that have these ids. Unknown ids are left out, and so is all of an unknown table.
DropItems ItemsByIds(int dropId, const std::vector<int>& itemIds);

/// The items that the client says were picked up, as far as the pending fight really rolled them.
DropItems PickedItems(std::string_view goods_str);

/// The total amount in the items of one `DropType`.
int SumOfType(const DropItems& items, int type);

}  // namespace nightreap::localserver
