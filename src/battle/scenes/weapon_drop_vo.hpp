#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// One trial of a fight: a gun or a skill that a monster drops for the player to try.
struct WeaponDropVO {
    /// Its index among the fight's trials.
    int id = 0;
    /// The `MonsterType` of its carrier: 6 for a gun, 7 for a skill.
    int type = 0;
    int skill_Id = 0;
    /// The gun, with its parts' values added.
    Shared<EquipVO> weaponVo;
    Ref<Node> weaponTr;
    Shared<DropVO> DropItem;
    std::vector<int> skillIdList;
    std::vector<int> partList;
    /// 1 once it has been dropped.
    int status = 0;
};

}  // namespace nightreap
