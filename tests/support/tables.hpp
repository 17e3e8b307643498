#pragma once

#include "engine/data/proto.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/local_data_manager.hpp"

namespace support {

/// Opens the shipped bundles and loads the tables of every manager under src/game, in the order of start-up.
void LoadShippedTables();

/// A shipped table's bytes, read from its bundle with no engine running: for a test's parameters.
std::string ShippedTableBytes(const std::string& name);

template <class Root>
Root ReadShippedTable(const std::string& name) {
    return engine::proto::Decode<Root>(ShippedTableBytes(name), name);
}

/// The maps of the campaign in the order they are played, each with its city: the cities from 1 on, as the loaded
/// tables hold them.
std::vector<std::pair<int, engine::Shared<nightreap::MapVO>>> CampaignMaps();

/// Takes these maps out of the loaded cities: the world as it was before they joined.
void LeaveOutMaps(const std::vector<int>& mapIds);

/// Makes the next load of that table read this one in its place.
template <class Root>
void SubstituteTable(const std::string& name, const Root& table) {
    nightreap::LocalDataManager::Instance().Substitute(name, engine::proto::Encode(table));
}

}  // namespace support
