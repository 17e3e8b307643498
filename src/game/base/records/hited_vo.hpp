#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The result of one hit on one target.
struct HitedVo {
    int type = 0;
    int hitedId = 0;
    int x = 0;
    int y = 0;
    int hitedhp = 0;  ///< The target's hit points after the hit.
    int hitedmp = 0;
    int damage = 0;
    int mpDamage = 0;
    int hited_x = 0;
    int hited_y = 0;
    bool hurtStop = false;
    int hitState = 0;
    int hitDir = 0;
    bool isBaoji = false;  ///< A critical hit.
};

/// An attack with all its hits.
struct FightVo {
    int type = 0;
    int attackId = 0;
    int x = 0;
    int y = 0;
    int attackhp = 0;
    int attackmp = 0;
    int skill = 0;
    int skill_level = 0;
    int target_x = 0;
    int target_y = 0;
    int target_direct = 0;
    int targetId = 0;
    bool isClient = false;
    std::vector<Shared<HitedVo>> hitedList;
};

}  // namespace nightreap
