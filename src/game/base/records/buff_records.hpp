#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The kinds of buff, which are also the attributes that buff sums are asked for.
struct BuffKind {
    enum : int {
        kHp = 1,
        kAttack,
        kDef,
        kCritHurt,
        kHit,
        kDodge,
        kTen,
        kInvincible,
        kCrit,
        kPenetration,
        kHpShare,
        kAttackShare,
        kDefShare,
        kHitShare,
        kDodgeShare,
        kTenShare,
        kCritShare,
        kDefAndTen,
        kHitAndCrit,
        kAttackAndCrit,
        kRooted,
        kRootedWithDef,
        kRootedWithDodge,
        kNoHealing,
        kEverything,
        kOnKill = 105,
    };
};

/// One buff on a living thing.
struct BufferVO {
    /// Whether its time is still running.
    bool IsActive() const;

    Shared<SkillLevelVo> levelVo;
    Shared<SkillVo> skillvo;
    int type = 0;
    int time = 0;       ///< Whole seconds; 0 for an instant buff.
    float gettime = 0;  ///< The game time at which it was added.
    int skillid = 0;
    bool interrupted = false;
};

/// How a buff shows on one kind of bearer.
struct BuffEffectVO {
    Vec3 buffPos() const;

    int id = 0;  ///< The bearer's effect type; 0 for players.
    std::string name;
    std::string pos;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "name", name);
        field(3, "pos", pos);
    }
};

}  // namespace nightreap
