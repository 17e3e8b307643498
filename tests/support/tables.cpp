/*
 * Reads the shipped tables in two ways: through the managers, which the campaign helpers then
 * query, or as raw bytes straight from the bundle file.
 */
#include "support/tables.hpp"

#include <algorithm>

#include "framework/assets/bundle_layout.hpp"
#include "game/data/state/map_manager.hpp"
#include "support/bundles.hpp"
#include "support/table_managers.hpp"

namespace support {

void LoadShippedTables() {
    UseShippedBundles();
    InitTableManagers();
}

std::string ShippedTableBytes(const std::string& name) {
    namespace layout = Loomkit::BundleLayout;
    const engine::Bundle bundle = engine::Bundle::Open(ShippedFolder() + "configs.ab", layout::kLeadingBytes);
    const std::string* bytes = bundle.Find(fmt::format("{}configs/{}.txt", layout::kAssetPrefix, name));
    if (!bytes) throw engine::Error("No table {} ships", name);
    // Returned as a copy, because the pointer leads into the local bundle.
    return *bytes;
}

std::vector<std::pair<int, engine::Shared<nightreap::MapVO>>> CampaignMaps() {
    std::vector<std::pair<int, engine::Shared<nightreap::MapVO>>> maps;
    // City ids must run without a gap: the walk ends at the first id that has no city.
    for (int id = 1; const auto city = nightreap::MapManager::Instance().GetCityVOById(id); ++id) {
        for (const engine::Shared<nightreap::MapVO>& map : city->maps) maps.emplace_back(id, map);
    }
    return maps;
}

void LeaveOutMaps(const std::vector<int>& mapIds) {
    for (const auto& [id, city] : nightreap::MapManager::Instance().CityDic) {
        // Edits the loaded cities themselves, so CampaignMaps skips these maps from then on.
        std::erase_if(city->maps, [&](const auto& map) { return std::ranges::find(mapIds, map->id) != mapIds.end(); });
    }
}

}  // namespace support
