/*
 * Loads the factors by name; until then every look-up gives 0.
 */
#include "game/data/config/coefficient.hpp"

#include "game/data/local_data_manager.hpp"

namespace nightreap {

void Coefficient::InitData() { LocalDataManager::Instance().LoadTable("zombiecoefficient", _dict); }

}  // namespace nightreap
