#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class BaseSkill;

/// What a player's record says about firing its gun, and when that gun last fired.
struct GunData {
    /// A player without a gun fires as with a rifle.
    static GunData Of(const PlayerBaseVo& player);
    /// The bone of a player's body that holds the gun.
    static Ref<Node> BoneOf(const Node& body);

    /// Whether the next shot is due. A shotgun also waits for the act of its last one.
    bool IsReady(const BaseSkill& act) const;
    void Fire(BaseSkill& act, bool moving);

    int weaponType = 0;
    /// The skill of one shot, and the acts of changing the clip and of raising the gun.
    int weaponSkillId = 0;
    int changeActId = 0;
    int upGunId = 0;
    int totalBullet = 0;
    /// Where bullets and the flash appear, in the gun's own space.
    Vec3 weaponPos;
    Vec3 firePos;
    /// The seconds between two shots.
    float bulletSpeed = 0;
    float fireTime = 0;
};

}  // namespace nightreap
