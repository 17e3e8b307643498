/*
 * Builds a gun for display from a goods id, a star and a list of parts, adding the parts' values
 * to the gun's own.
 */
#include "game/data/items/trial_gun.hpp"

#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"

namespace nightreap {

Shared<EquipVO> MakeTrialGun(int goodsId, int star, const std::vector<int>& partIds) {
    const Shared<EquipVO> gun = EquipUtils::CalculateEquipProperties(goodsId, star);
    gun->star = star;
    for (const int partId : partIds) {
        // The slot is set before the part's values are known, so a part without values is still
        // mounted.
        if (int* slot = gun->SlotOf(partId)) *slot = partId;
        const Shared<EquipVO> part = EquipUtils::CalculateEquipProperties(partId, star);
        if (!part) continue;
        // Only these six stats are summed; the others stay the gun's own. Attack 50 with parts of
        // 5 and 3 gives 58.
        gun->attack += part->attack;
        gun->hit += part->hit;
        gun->weapon_speed += part->weapon_speed;
        gun->att_distan += part->att_distan;
        gun->crit += part->crit;
        gun->bullet_num += part->bullet_num;
    }
    return gun;
}

}  // namespace nightreap
