#pragma once

#include "game/base/character/character.hpp"
#include "game/base/records/player_base_vo.hpp"

namespace nightreap {

/// Gives a fighter a controller that fights its enemies with the gun of that record.
template <class Controller>
Controller& AddFighterAI(Character& fighter, const PlayerBaseVo& record, float moveSpeed) {
    auto& ai = fighter.AddState<Controller>();
    ai.isMonster = false;
    ai.moveSpeed = moveSpeed;
    ai.attackDistance = static_cast<float>(record.att_distan());
    ai.attackSpeed = record.weapon_speed();
    ai.EnmenyLayer = fighter.EnmenyLayer;
    ai.EnmenyTag = fighter.EnmenyTag;
    return ai;
}

}  // namespace nightreap
