/*
 * Loads the "lan" table into the map that TextOf reads, so InitData must run before texts are
 * looked up.
 */
#include "game/data/config/language_manager.hpp"

#include "game/data/local_data_manager.hpp"

namespace nightreap {

void LanguageManager::InitData() { LocalDataManager::Instance().LoadTable("lan", lan); }

}  // namespace nightreap
