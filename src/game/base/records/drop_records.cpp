/*
 * Finds an item within a drop table and makes bare tables that carry over just the id.
 */
#include "game/base/records/drop_records.hpp"

#include "game/base/records/find_record.hpp"

namespace nightreap {

// Matches the item's own `id`, not its `goods_id`; the first match wins, and the result is null
// when there is none.
Shared<ItemVO> DropVO::GetItemById(int itemId) const { return FindRecord(items, &ItemVO::id, itemId); }

Shared<DropVO> DropVO::Clone() const {
    auto copy = Make<DropVO>();
    copy->id = id;
    return copy;
}

}  // namespace nightreap
