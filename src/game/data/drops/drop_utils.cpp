/*
 * Rolls items from the drop tables in two ways. Single drops and the wheel pick by weight through
 * ItemAtRoll, while the other draws pick ids evenly without putting them back and then build a
 * table copy holding the matching items. Lookups by id go through DropTable, so that must be
 * loaded first, and an unknown id gives null.
 */
#include "game/data/drops/drop_utils.hpp"

#include "engine/core/random.hpp"
#include "engine/text/numbers.hpp"
#include "game/data/drops/drop_table.hpp"

namespace nightreap {

namespace {

constexpr int kPercent = 100;
constexpr int kWheelSectors = 8;
constexpr int kWheelWeight = 10000;
constexpr int kPlainDrawSize = 3;

// The bound itself is not drawn. Negative bounds are raised to 0, which leaves 0 as the result.
int DrawBelow(int bound) { return engine::Random::Range(0, std::max(bound, 0)); }

/// The item in whose share of the weights the roll lies. A roll of 0 lies in none.
Shared<ItemVO> ItemAtRoll(const RecordList<ItemVO>& items, int roll) {
    // With weights 30 and 70, rolls 1 to 30 give the first item and 31 to 100 the second; 0 and
    // anything above 100 give none.
    int passed = 0;
    for (const Shared<ItemVO>& item : items) {
        if (passed < roll && roll <= passed + item->probability) return item;
        passed += item->probability;
    }
    return nullptr;
}

/// Moves `count` random ids from the candidates to the chosen.
void DrawIds(const DropVO& table, std::vector<int> candidates, int count, std::vector<int>& chosen) {
    for (int i = 0; i < count; ++i) {
        // Checked before each draw, so a table that runs out midway throws instead of indexing an
        // empty list.
        if (candidates.empty()) throw Error("Drop table {} has too few items to draw from", table.id);
        const int id = candidates[DrawBelow(static_cast<int>(candidates.size()) - 1)];
        chosen.push_back(id);
        // Removes one entry of the drawn id, so an id comes up again only if the table lists it
        // more than once.
        candidates.erase(std::find(candidates.begin(), candidates.end(), id));
    }
}

Shared<DropVO> CopyWithItems(const DropVO& table, const std::vector<int>& ids) {
    Shared<DropVO> copy = table.Clone();
    for (const Shared<ItemVO>& item : table.items) {
        // The result follows the order of the table, not of the ids. An id given twice adds its
        // item twice, and an id that the table lacks adds nothing. The items are shared with the
        // table, so changing one changes the table's own.
        copy->items.insert(copy->items.end(), std::count(ids.begin(), ids.end(), item->id), item);
    }
    return copy;
}

Shared<DropVO> TableOf(int id) { return DropTable::Instance().GetDropVOById(id); }

}  // namespace

Shared<ItemVO> DropUtils::DropItem(const Shared<DropVO>& drop, int id) {
    return drop ? drop->GetItemById(id) : nullptr;
}

Shared<ItemVO> DropUtils::DropItem(const Shared<DropVO>& drop) {
    if (!drop || drop->droppro < DrawBelow(kPercent)) return nullptr;
    // The base sets the scale of the weights: if they add up to 60 and the base is 100, rolls
    // above 60 drop nothing.
    return ItemAtRoll(drop->items, DrawBelow(drop->basepro));
}

Shared<DropVO> DropUtils::GetDropVO(int id, int middle, int size) {
    const Shared<DropVO> table = TableOf(id);
    return table ? CopyWithItems(*table, getDids(*table, middle, size)) : nullptr;
}

std::vector<int> DropUtils::getDids(const DropVO& dropvo, int middle, int size) {
    std::vector<int> low, high, chosen;
    // An id equal to the middle counts as low.
    for (const Shared<ItemVO>& item : dropvo.items) (item->id <= middle ? low : high).push_back(item->id);
    DrawIds(dropvo, std::move(low), 1, chosen);
    DrawIds(dropvo, std::move(high), size, chosen);
    return chosen;
}

Shared<DropVO> DropUtils::GetDropVO(int id) {
    const Shared<DropVO> table = TableOf(id);
    return table ? CopyWithItems(*table, getDids(*table)) : nullptr;
}

std::vector<int> DropUtils::getDids(const DropVO& dropvo) {
    std::vector<int> all, chosen;
    for (const Shared<ItemVO>& item : dropvo.items) all.push_back(item->id);
    DrawIds(dropvo, std::move(all), kPlainDrawSize, chosen);
    return chosen;
}

Shared<DropVO> DropUtils::GetDropVO(int id, const std::vector<std::string>& ids) {
    const Shared<DropVO> table = TableOf(id);
    if (!table) return nullptr;
    std::vector<int> numbers;
    for (const std::string& text : ids) numbers.push_back(engine::ParseInt(text));
    return CopyWithItems(*table, numbers);
}

Shared<DropVO> DropUtils::GetRotaryVO(int id, int size) {
    // A size of 4 picks group 0, 1 or 2, so the first item is at index 0, 8 or 16.
    const int first = DrawBelow(size - 1) * kWheelSectors;
    const Shared<DropVO> table = TableOf(id);
    if (!table) return nullptr;
    if (first + kWheelSectors > std::ssize(table->items))
        throw Error("Drop table {} has too few items for the wheel", id);

    Shared<DropVO> wheel = table->Clone();
    // Copies the items, since marking the winner on shared ones would leave the mark in the loaded
    // table for later spins.
    for (int i = first; i < first + kWheelSectors; ++i) wheel->items.push_back(Make<ItemVO>(*table->items[i]));
    // The weights of the eight items are shares of 10000; if they add up to less, a roll past
    // their sum leaves the wheel without a winner.
    if (const Shared<ItemVO> winner = ItemAtRoll(wheel->items, DrawBelow(kWheelWeight))) winner->isdrop = true;
    return wheel;
}

}  // namespace nightreap
