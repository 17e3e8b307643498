/*
 * Rolls what a fight may drop before it begins and stores the roll, so that the later result can
 * be held to it. GetDropPool writes the one pending fight to player_fuben and the boxes to
 * player_fuben2; PickedItems reads the pending row back, so it must run before that row is
 * cleared. The weighted draw of GetDropIndex lies beneath both the drops and the boxes. The
 * challenge fight shares the pending row, but pays out gold alone.
 */
#include "localserver/models/flight/drop_pools.hpp"

#include "engine/core/random.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/models/flight/flight_model.hpp"
#include "localserver/rules/draws.hpp"
#include "localserver/times.hpp"

namespace nightreap::localserver {
namespace {

// Ids drawn for each box of a fight. A box holds fewer when its drop table is too short.
constexpr int kItemsPerBox = 3;
constexpr int kCommonBoxTable = 10005;
constexpr int kRareBoxTable = 10006;
// City and map under which the challenge fight is configured; its monster count and drop table
// come from there.
constexpr int kChallengeCity = 0;
constexpr int kChallengeMap = 602;

/// Fewer than asked for when the table runs out.
std::vector<int> DrawItemIds(int dropId, int count) {
    const auto table = DropTable::Instance().GetDropVOById(dropId);
    DropItems left = table ? table->items : DropItems();
    std::vector<int> ids;
    while (std::ssize(ids) < count && !left.empty()) {
        const int index = FlightModel::GetDropIndex(left);
        ids.push_back(left.at(index)->id);
        // A drawn entry leaves the copied list, so it cannot come twice, and the next draw weighs
        // only the rest: after the 50 of the weights 50, 30 and 20 is drawn, 30 and 20 remain.
        left.erase(left.begin() + index);
    }
    return ids;
}

/// Stores a box, and answers it as the client is told of it.
Row AddBox(int cityId, int mapId, const Json& dropId, const std::string& itemIds) {
    // The row's id doubles as the code that the client sends back to GetTDrop to open the box.
    const int code = GetAutoId("player_fuben2");
    const Row box{{"id", code},        {"player_id", BaseModle::PLAYER_ID},
                  {"city_id", cityId}, {"map_id", mapId},
                  {"drop_id", dropId}, {"items_id", itemIds},
                  {"f_time", time()}};
    M("player_fuben2").AddData(box, true);
    return {{"code", code}, {"drop_id", dropId}, {"items", itemIds}};
}

MData AddMonsterBoxes(int cityId, int mapId) {
    MData boxes;
    for (const auto& area : MapManager::Instance().GeMapVOById(cityId, mapId)->areas) {
        for (const auto& spawn : area->monsters) {
            if (spawn->dropId == 0) continue;
            // The old boxes go when the first monster box is about to be added, so a map whose
            // monsters carry no box leaves them in place.
            if (boxes.IsNull()) M("player_fuben2").Clear();
            const std::string itemIds = FlightModel::GetDropItem(spawn->dropId, kItemsPerBox);
            boxes.AddData(AddBox(cityId, mapId, engine::ToText(spawn->dropId), itemIds));
        }
    }
    return boxes;
}

MData AddEndOfFightBoxes(int cityId, int mapId) {
    // One draw fills both common boxes, so that they share no item.
    const std::vector<int> drawn = DrawItemIds(kCommonBoxTable, 2 * kItemsPerBox);
    const std::span<const int> common(drawn);
    // The first box is filled before the second: 6 ids split into 3 and 3, 4 into 3 and 1, and 2
    // into 2 and none. The minimum keeps the split inside the span when few ids were drawn.
    const size_t split = std::min<size_t>(common.size(), kItemsPerBox);
    return MData::Of({AddBox(cityId, mapId, kCommonBoxTable, engine::Join(common.first(split), "|")),
                      AddBox(cityId, mapId, kCommonBoxTable, engine::Join(common.subspan(split), "|")),
                      AddBox(cityId, mapId, kRareBoxTable, FlightModel::GetDropItem(kRareBoxTable, kItemsPerBox))});
}

}  // namespace

DropItems ItemsByIds(int dropId, const std::vector<int>& itemIds) {
    const auto table = DropTable::Instance().GetDropVOById(dropId);
    DropItems items;
    if (!table) return items;
    for (const int id : itemIds) {
        // The result keeps the order of the ids, and an id that is listed twice gives its item
        // twice.
        if (auto item = table->GetItemById(id)) items.push_back(std::move(item));
    }
    return items;
}

DropItems PickedItems(std::string_view goods_str) {
    const Row& pending = M("player_fuben").record();
    const Pieces rolled(pending.Text("drop"));
    std::vector<int> ids = Pieces(goods_str).Ids();
    // With "12|15|" rolled, a client list of "15|99" is cut down to 15.
    std::erase_if(ids, [&](int id) { return !in_array(id, rolled.All()); });
    return ItemsByIds(pending.Int("drop_id"), ids);
}

int SumOfType(const DropItems& items, int type) {
    int sum = 0;
    for (const auto& item : items) {
        if (item->type == type) sum = engine::AddToBalance(sum, item->num);
    }
    return sum;
}

Row FlightModel::GetDropPool(int cityId, int mapId, int monsterCount, int dropId) {
    const auto table = DropTable::Instance().GetDropVOById(dropId);
    const Json drops = Json::Untyped();
    std::string rolled;
    for (int monster = 0; table && monster < monsterCount; ++monster) {
        // A droppro of 30 drops on rolls from 1 to 30, and one of 0 never does, as the lowest roll
        // is 1. An empty table counts as no drop, because GetDropIndex needs at least one item.
        const bool isDropping = table->droppro >= engine::Random::Range(1, 100) && !table->items.empty();
        const int itemId = isDropping ? table->items.at(GetDropIndex(table->items))->id : 0;
        // The client gets an entry for each monster, with 0 for no drop, while the stored text
        // keeps the real ids. Three monsters of which the second drops item 12 give 0, 12, 0 and
        // "12|".
        drops.Add(itemId);
        if (isDropping) rolled += fmt::format("{}|", itemId);
    }

    // Written even without a drop table, since a fight with no pending record can get no result.
    MData& pending = M("player_fuben");
    // Entering a new fight replaces one that was never submitted.
    pending.Clear();
    pending.record().Assign({{"id", GetAutoId("player_fuben")},
                             {"player_id", PLAYER_ID},
                             {"city_id", cityId},
                             {"map_id", mapId},
                             {"drop_id", dropId},
                             {"drop", rolled},
                             {"rand", ""},
                             {"f_time", time()},
                             {"status", 0}});
    pending.Save();
    if (!table) return {};
    // The order matters: AddMonsterBoxes may clear the box table, so it has to run before the
    // end-of-fight boxes are stored. A braced list is evaluated from left to right.
    return {{"drop", drops}, {"tdrop", AddMonsterBoxes(cityId, mapId)}, {"odrop", AddEndOfFightBoxes(cityId, mapId)}};
}

std::string FlightModel::GetDropItem(int dropId, int count) { return engine::Join(DrawItemIds(dropId, count), "|"); }

// The answer is a position in this very list, so it must be used before the list changes. Callers
// make sure that the list is not empty.
int FlightModel::GetDropIndex(const DropItems& items) {
    std::vector<int> weights;
    for (const auto& item : items) weights.push_back(item->probability);
    return get_rand(weights);
}

int FlightModel::MakeLocalDrop(int dropId, const std::vector<int>& itemIds) {
    // The box belongs to no map, hence the zeros. GetTDrop needs just its drop table and ids.
    return AddBox(0, 0, dropId, engine::Join(itemIds, "|")).Int("code");
}

void FlightModel::MakeChallengeDrop() {
    const auto map = MapManager::Instance().GeMapVOById(kChallengeCity, kChallengeMap);
    RETURN_DATA = GetDropPool(kChallengeCity, kChallengeMap, map->GetMonsterNum(), map->dropid);
}

void FlightModel::SubmitChallengeDrop(const std::string& goods_str) {
    MData& pending = M("player_fuben");
    if (pending.IsNull()) return;
    // Summed while the pending row still exists. The row is then cleared before the payment, so a
    // second submission finds nothing and pays nothing.
    const int gold = SumOfType(PickedItems(goods_str), DropType::DROP_TYPE1);
    pending.Clear();
    pending.Save();
    Gain("gold", gold);
    SendPlayerInfo();
    Reply("gold", gold);
}

}  // namespace nightreap::localserver
