/*
 * Loads the buff effects as lists by effect id. A single record is then found in its list by
 * comparing its `id` with the effect type.
 */
#include "game/data/config/buff_effect_manager.hpp"

#include "game/base/records/find_record.hpp"
#include "game/data/local_data_manager.hpp"

namespace nightreap {

void BuffEffectManager::InitData() { LocalDataManager::Instance().LoadTable("buffEffect", _dict); }

Shared<BuffEffectVO> BuffEffectManager::GetBuffEffectVO(int effectId, int typeId) const {
    return FindRecord(GetBuffEffectList(effectId), &BuffEffectVO::id, typeId);
}

}  // namespace nightreap
