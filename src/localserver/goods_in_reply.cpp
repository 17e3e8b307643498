/*
 * Compares the goods table before and after a command and completes the reply with the difference.
 * The constructor records the id, row and change count of each goods row; Complete walks the table
 * again, and then the record, to find rows that are new, changed or gone. It must therefore be
 * built before the command touches any goods.
 */
#include "localserver/goods_in_reply.hpp"

#include <algorithm>
#include <set>

#include "localserver/config.hpp"
#include "localserver/tables/table_store.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {

GoodsInReply::GoodsInReply() {
    const MData& goods = M("goods");
    rows_.reserve(goods.Count());
    for (const Row& row : goods) rows_.push_back({row.Int("id"), row, row.Changes()});
    // Rows are added with rising ids, so this is seldom more than a look.
    std::ranges::stable_sort(rows_, {}, &Before::id);
}

void GoodsInReply::Complete(const Row& reply) const {
    const bool hasList = reply.Has("goods") && reply["goods"].IsArray();
    std::vector<int> listed;
    if (hasList) {
        for (const Json& item : reply["goods"].Items()) {
            if (const Json* id = item.Find("id")) listed.push_back(intval(*id));
        }
    }
    // The lambda below looks ids up by binary search, which needs them sorted.
    std::ranges::sort(listed);
    std::set<int> added;
    std::vector<Json> more;
    const auto add = [&](int id, Json row) {
        if (!std::ranges::binary_search(listed, id) && added.insert(id).second) more.push_back(std::move(row));
    };

    std::vector<bool> held(rows_.size());
    for (const Row& row : M("goods")) {
        const int id = row.Int("id");
        const auto before = std::ranges::lower_bound(rows_, id, {}, &Before::id);
        const bool isOld = before != rows_.end() && before->id == id && before->row == row;
        if (isOld) held[before - rows_.begin()] = true;
        if (!isOld || before->changes != row.Changes()) add(id, row);
    }
    // Runs after the pass over the table: when a row was replaced by another with the same id, the
    // new one is already in "added", so the old one is not listed as gone.
    for (size_t index = 0; index < rows_.size(); ++index) {
        if (held[index]) continue;
        // The location is set on a copy, so the recorded row keeps its own.
        Json gone = Json(rows_[index].row).Clone();
        gone.Set("location", DELETE);
        add(rows_[index].id, gone);
    }
    if (more.empty()) return;

    Json list = Json::Array();
    if (hasList) {
        for (const Json& item : reply["goods"].Items()) list.Add(item);
    }
    for (Json& row : more) list.Add(std::move(row));
    reply.Set("goods", list);
}

}  // namespace nightreap::localserver
