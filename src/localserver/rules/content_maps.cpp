/*
 * Selects the player_map rows that match a condition and drops those whose city and map MapManager
 * no longer finds.
 */
#include "localserver/rules/content_maps.hpp"

#include "game/data/state/map_manager.hpp"
#include "localserver/tables/table_store.hpp"

namespace nightreap::localserver {

MData ContentMapRows(MData::Condition condition) {
    return M("player_map").where(std::move(condition)).select().Filter([](const Row& row) {
        return MapManager::Instance().GeMapVOById(row.Int("city_id"), row.Int("map_id")) != nullptr;
    });
}

}  // namespace nightreap::localserver
