/*
 * Loads the "drop" table into the map by id that GetDropVOById reads.
 */
#include "game/data/drops/drop_table.hpp"

#include "game/data/local_data_manager.hpp"

namespace nightreap {

void DropTable::InitData() { LocalDataManager::Instance().LoadTable("drop", _dict); }

}  // namespace nightreap
