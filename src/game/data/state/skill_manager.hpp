#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// Skills by skill id.
using SkillMap = OrderedMap<int, Shared<SkillVo>>;

/// The skill templates, the skills that unlock by level, and the player's own. Lookups give an empty result for what
/// is not there.
class SkillManager : public engine::Single<SkillManager> {
public:
    void InitData();

    Shared<SkillVo> GetSkillVOByTypeId(int id) const { return SkillDic.Get(id); }
    Shared<SkillVo> GetPlayerSkillById(int id) const { return PlayerSkillList.Get(id); }
    static Shared<SkillLevelVo> GetLevelVo(const Shared<SkillVo>& vo, int level);
    Shared<SkillLevelVo> GetLevelVo(int id, int level) const;
    /// The values of one of the player's skills at its present level.
    Shared<SkillLevelVo> GetLevelVo(int id) const;
    /// The equipped passive skills.
    std::vector<Shared<SkillVo>> bdSkills() const;

    /// One of the skills that unlock by level, though never the table's last of several.
    int GetNRSkillByRandom() const;
    /// Asks for every skill that this player level unlocks.
    void CheckUnLockSkill(int level) const;

    void UpdateSkill(const std::vector<Shared<SkillVo>>& list);
    /// Rebuilds `ZDSkillIds` and `BDSkillIds`.
    void GetEquipSkill();
    static void ReSetSkillOrder(SkillMap& skills);
    /// Negative when `a` is shown first.
    static int SortCompare(const SkillVo& a, const SkillVo& b);

    Shared<SkillVo> currentSkill() const { return GetSkillVOByTypeId(currentSkillId); }
    void reset(int /*skillId*/) { currentSkillId = 0; }
    static Shared<SkillVo> parseStr(const std::string& /*text*/) { return {}; }

    int currentSkillId = 0;
    int selectId = 0;
    SkillMap SkillDic;
    /// The skills that unlock by level.
    TableById<PlayerskillVO> zdDict;
    /// In display order.
    SkillMap PlayerSkillList;
    /// The equipped active skills, and the equipped passive ones.
    std::vector<int> ZDSkillIds;
    std::vector<int> BDSkillIds;
};

}  // namespace nightreap
