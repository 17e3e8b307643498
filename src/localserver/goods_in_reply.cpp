#include "localserver/goods_in_reply.hpp"

#include <set>

#include "localserver/config.hpp"
#include "localserver/tables/table_store.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {

GoodsInReply::GoodsInReply() {
    for (const Row& row : M("goods")) rows_.insert_or_assign(row.Int("id"), Before{row, row.Changes()});
}

void GoodsInReply::Complete(const Row& reply) const {
    Json list = Json::Array();
    std::set<int> listed;
    if (reply.Has("goods") && reply["goods"].IsArray()) {
        for (const Json& item : reply["goods"].Items()) {
            list.Add(item);
            if (const Json* id = item.Find("id")) listed.insert(intval(*id));
        }
    }
    const int given = list.Count();
    std::set<int> held;
    for (const Row& row : M("goods")) {
        const int id = row.Int("id");
        held.insert(id);
        const auto before = rows_.find(id);
        const bool changed =
            before == rows_.end() || !(before->second.row == row) || before->second.changes != row.Changes();
        if (changed && listed.insert(id).second) list.Add(row);
    }
    for (const auto& [id, before] : rows_) {
        if (held.contains(id) || !listed.insert(id).second) continue;
        Json gone = Json(before.row).Clone();
        gone.Set("location", DELETE);
        list.Add(gone);
    }
    if (list.Count() != given) reply.Set("goods", list);
}

}  // namespace nightreap::localserver
