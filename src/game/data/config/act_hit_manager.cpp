/*
 * Fills both step tables from local data, which look-ups by id rely on.
 */
#include "game/data/config/act_hit_manager.hpp"

#include "game/data/local_data_manager.hpp"

namespace nightreap {

void ActHitManager::InitData() {
    LocalDataManager::Instance().LoadTable("act", _act);
    LocalDataManager::Instance().LoadTable("hit", _hit);
}

}  // namespace nightreap
