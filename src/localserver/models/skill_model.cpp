/*
 * Upgrades, equips and adds player skills, with every change written to the skill table and sent
 * back in the reply. The buy command adds a skill and equips it at once; otherwise the request
 * type decides between toggling a skill's equipped status and upgrading it. Both ways of equipping
 * end in Equip, which keeps the slots for action skills within their number.
 */
#include "localserver/models/skill_model.hpp"

#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kUpgradeAtOnce = 1;
constexpr int kEquipOrUnequip = 3;
constexpr int kActionSlots = 4;

struct Upgrade {
    int level;
    int64_t price;
};

/// The upgrade to the role's level. Its price runs one level further, as the skill window shows it.
Upgrade UpgradeAtOnce(const SkillVo& config, int level) {
    const int roleLevel = RoleManager::Instance().roleBaseInfo()->level;
    Upgrade upgrade{level, 0};
    // With a skill at level 3 and a role at level 5, this adds the Cash of levels 4, 5 and 6,
    // while the level reached stops at 5. Levels without a row add nothing.
    for (int next = level + 1; next <= roleLevel + 1; ++next) {
        if (const auto row = config.getLevelVo(next)) upgrade = {std::min(next, roleLevel), upgrade.price + row->Cash};
    }
    return upgrade;
}

// Only skills whose ActType is 1 compete for the action slots; Equip lets the others in without a
// limit.
bool TakesSlot(const Row& skill) {
    const auto config = SkillManager::Instance().GetSkillVOByTypeId(skill.Int("skill_id"));
    return config && config->ActType == 1;
}

MData EquippedSkills() { return M("skill").where({{"status", 1}}).select(); }

}  // namespace

std::string SkillModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    const auto& request = As<CCMD15303>(data);
    if (cmd == NetWorkCMD::BUY_SKILL) {
        OnBuySkill(request.id);
    } else if (request.type == kEquipOrUnequip) {
        EquipSkill(request);
    } else {
        UpdateSkill(request);
    }
    return ReplyText();
}

void SkillModel::UpdateSkill(const CCMD15303& request) {
    const auto skill = GetPlayerSkill(request.id);
    if (!skill) return;
    const int level = skill->Int("level");
    // The skill's level may reach the role's level but not pass it.
    if (PLAYER_LEVEL() <= level) return Refuse("ROLE_LEVEL_NOT_REACH");
    const auto config = SkillManager::Instance().GetSkillVOByTypeId(request.id);
    const auto next = SkillManager::GetLevelVo(config, level + 1);
    if (!next) return Refuse("SKILL_UPGRADE_IS_TOP");

    const bool atOnce = request.type == kUpgradeAtOnce;
    // A single step costs the gold of the next level, while upgrading at once costs cash summed
    // over the levels.
    const Upgrade upgrade = atOnce ? UpgradeAtOnce(*config, level) : Upgrade{level + 1, next->Gold};
    if (!Pay(atOnce ? "cash" : "gold", upgrade.price)) return;
    skill->Set("level", upgrade.level);
    M("skill").Save();
    Inform("SKILL_UPDATE_SUCCESS");
    Reply("type", request.type);
    Reply("skills", MData::Of({*skill}));
    ReportTasks({"jineng", fmt::format("jinengdengji|{}|{}", config->ActType, upgrade.level)});
    SendPlayerInfo();
}

void SkillModel::EquipSkill(const CCMD15303& request) {
    const auto skill = GetPlayerSkill(request.id);
    // The same request works as a toggle: an equipped skill comes off, any other goes on.
    if (skill && skill->Int("status") != 0) {
        skill->Set("status", 0);
        M("skill").Save();
        Inform("SKILL_UNEQUIP_SUCCESS");
        Reply("skills", MData::Of({*skill}));
    } else if (skill) {
        // Catches a second row of the same skill that is already equipped.
        if (EquippedSkills().where({{"skill_id", request.id}}).find()) return Refuse("SKILL_EQUIP_SAME");
        Inform("SKILL_EQUIP_SUCCESS");
        Equip(*skill);
    }
    Reply("type", request.type);
}

void SkillModel::OnBuySkill(int skillId) { Equip(addPlayerSkill(PLAYER_ID, skillId, 1, 0)); }

void SkillModel::Equip(const Row& skill) {
    MData changed;
    if (skill.Int("status") != 1 && TakesSlot(skill)) {
        const MData inSlots = EquippedSkills().Filter(TakesSlot);
        if (inSlots.Count() >= kActionSlots) {
            // With all four slots taken, the fourth equipped skill in table order makes room. Its
            // row goes into the reply as well, so that the client sees it come off.
            const Row& displaced = inSlots.At(kActionSlots - 1);
            displaced.Set("status", 0);
            changed.AddData(displaced);
        }
    }
    skill.Set("status", 1);
    changed.AddData(skill);
    M("skill").Save();
    Reply("skills", changed);
}

}  // namespace nightreap::localserver
