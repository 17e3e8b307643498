/*
 * Looks up a monster type's values by level, and a monster's skill level by skill id.
 */
#include "game/base/records/monster_records.hpp"

namespace nightreap {

Shared<MonsterLevelVO> MostXMlVO::GetLevelVO(int level) const { return levDict.Get(level); }

int MonsterVo::getlevel(int skillId) const {
    const Shared<MstSkillVO> skill = skillDic.Get(skillId);
    return skill ? skill->level : 1;
}

}  // namespace nightreap
