/*
 * Maps a weapon type to its skill id through the "weapon2skill" table, which InitData must load
 * first; a type without a row gives 0.
 */
#include "game/data/config/type2_skill_id_manager.hpp"

#include "game/data/local_data_manager.hpp"

namespace nightreap {

void Type2SkillIdManager::InitData() { LocalDataManager::Instance().LoadTable("weapon2skill", _typeDic); }

int Type2SkillIdManager::GetSkillIdByType(int type) const {
    const Shared<WeaponTypeVO> row = GetVOByType(type);
    return row ? row->skillid : 0;
}

}  // namespace nightreap
