#pragma once

#include "localserver/base_modle.hpp"
#include "net/commands/skill_commands.hpp"

namespace nightreap::localserver {

/// Upgrading, equipping and adding skills.
class SkillModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    static MData GetPlayerAllSkill() { return M("skill"); }

private:
    void UpdateSkill(const CCMD15303& request);
    void EquipSkill(const CCMD15303& request);
    void OnBuySkill(int skillId);
    /// Equips a skill and lists it in the reply, after the one that had to give up its slot.
    void Equip(const Row& skill);
};

}  // namespace nightreap::localserver
