#pragma once

#include "engine/data/proto.hpp"
#include "game/data/local_data_manager.hpp"

namespace support {

/// Opens the shipped bundles and loads the tables of every manager under src/game, in the order of start-up.
void LoadShippedTables();

/// Makes the next load of that table read this one in its place.
template <class Root>
void SubstituteTable(const std::string& name, const Root& table) {
    nightreap::LocalDataManager::Instance().Substitute(name, engine::proto::Encode(table));
}

}  // namespace support
