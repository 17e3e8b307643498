/*
 * Holds the skill tables and the player's own skills. A reply is merged into the player list,
 * which is then sorted, and from it the equipped ids are split into an active and a passive list.
 * Those two lists are derived and rebuilt in full, so they must be refreshed whenever a status
 * changes. The second table drives both the random draw and the unlocking by level.
 */
#include "game/data/state/skill_manager.hpp"

#include <tuple>

#include "engine/core/random.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/display_order.hpp"
#include "net/commands/skill_commands.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

namespace {

constexpr int kEquipped = 1;

}  // namespace

void SkillManager::InitData() {
    LocalDataManager::Instance().LoadTable("cSkill", SkillDic);
    LocalDataManager::Instance().LoadTable("nrskill", zdDict);
}

Shared<SkillLevelVo> SkillManager::GetLevelVo(const Shared<SkillVo>& vo, int level) {
    return vo ? vo->levs.Get(level) : nullptr;
}

Shared<SkillLevelVo> SkillManager::GetLevelVo(int id, int level) const {
    return GetLevelVo(GetSkillVOByTypeId(id), level);
}

Shared<SkillLevelVo> SkillManager::GetLevelVo(int id) const {
    const auto skill = GetPlayerSkillById(id);
    return skill ? skill->levelVo() : nullptr;
}

std::vector<Shared<SkillVo>> SkillManager::bdSkills() const {
    std::vector<Shared<SkillVo>> skills;
    for (const int id : BDSkillIds) skills.push_back(GetPlayerSkillById(id));
    return skills;
}

int SkillManager::GetNRSkillByRandom() const {
    // Without this check the upper bound of the draw would be -1 and there would be no key to
    // index.
    if (zdDict.empty()) {
        DebugPrint::LogError("There is no skill to draw: the table \"nrskill\" is empty");
        return 0;
    }
    return zdDict.Keys()[engine::Random::Range(0, static_cast<int>(zdDict.size()) - 1)];
}

void SkillManager::CheckUnLockSkill(int level) const {
    for (const auto& [id, unlock] : zdDict) {
        // Matches the exact level, so a rise from 4 to 6 needs a call for 5 as well to request its
        // skills.
        if (unlock->Level != level) continue;
        NetManager::Instance().SendData(NetWorkCMD::BUY_SKILL, Make<CCMD15303>(unlock->SkillId));
        DebugPrint::Log(fmt::format("按等级解锁一个技能 => {}", unlock->SkillId));
    }
}

void SkillManager::UpdateSkill(const std::vector<Shared<SkillVo>>& list) {
    for (const auto& reported : list) {
        // Skips a skill or level the table lacks. This also ensures that the template cloned next
        // exists.
        if (!GetLevelVo(reported->Id, reported->level)) continue;
        // The clone takes the player's level and status, so the shared template in the table stays
        // unchanged.
        const auto skill = GetSkillVOByTypeId(reported->Id)->Clone();
        skill->Id = reported->Id;
        skill->level = reported->level;
        skill->status = reported->status;
        PlayerSkillList.Set(skill->Id, skill);
    }
    // Sorting comes first because the id lists built next follow the order of this list.
    ReSetSkillOrder(PlayerSkillList);
    GetEquipSkill();
}

void SkillManager::GetEquipSkill() {
    ZDSkillIds.clear();
    BDSkillIds.clear();
    for (const auto& [id, skill] : PlayerSkillList) {
        // Any type other than the active one lands in the passive list.
        if (skill->status == kEquipped) (skill->ActType == kActiveSkill ? ZDSkillIds : BDSkillIds).push_back(id);
    }
}

void SkillManager::ReSetSkillOrder(SkillMap& skills) { SortForDisplay(skills, SortCompare, &SkillVo::Id); }

int SkillManager::SortCompare(const SkillVo& a, const SkillVo& b) {
    // The operands are swapped to sort downwards by status, then ActType, then level: with the
    // rest equal, level 5 comes before level 3.
    return SignOf(std::tie(b.status, b.ActType, b.level) <=> std::tie(a.status, a.ActType, a.level));
}

}  // namespace nightreap
