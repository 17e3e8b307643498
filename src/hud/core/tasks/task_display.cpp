/*
 * Turns a task record into the title and the award slots that the list row and the detail window
 * share. The award text is split at commas into items, and each item at its bars into parts.
 */
#include "hud/core/tasks/task_display.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/task_records.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

/// Takes "goods|id|count", "goods|id|star|count" or "sprite|amount", and says whether it was one of them.
bool ShowAward(Node& slot, const std::vector<std::string>& parts) {
    const bool isGoods = parts[0] == "goods";
    // In "goods|12|5" the amount is part 2, in "goods|12|3|5" it is part 3, and in "sprite|50"
    // part 1. An item that is too short, such as "goods|12", is turned down before the slot is
    // touched.
    const size_t amountAt = !isGoods ? 1 : parts.size() > 3 ? 3 : 2;
    if (amountAt >= parts.size()) return false;

    const Ref<ui::Picture> goodsIcon = slot.GetInTree<ui::Picture>(true);
    ui::Show(goodsIcon->Host().Parent(), isGoods);
    ui::ShowAt(slot, "icon", !isGoods);
    if (isGoods) {
        ShowGoodsIcon(goodsIcon, engine::TryParseInt(parts[1]).value_or(0));
    } else {
        ui::SetSprite(slot, "icon", parts[0]);
    }
    ui::SetText(slot, "labValue", parts[amountAt]);
    return true;
}

}  // namespace

std::string TaskTitle(const TaskVO& task) {
    return fmt::format("{} [33ffff]({}/{})[-]", task.title, task.num, task.total_num);
}

void ShowTaskAwards(const std::vector<Ref<Node>>& slots, const TaskVO& task) {
    const std::vector<std::string> items = engine::Split(task.award, ',');
    for (size_t i = 0; i < slots.size(); ++i) {
        // The index is tested first, so a slot beyond the last item is hidden without reading past
        // the end.
        ui::Show(slots[i], i < items.size() && ShowAward(*slots[i], engine::Split(items[i], '|')));
    }
}

}  // namespace nightreap
