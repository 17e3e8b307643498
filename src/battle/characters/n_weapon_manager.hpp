/*
 * Hands out weapon objects by id and maps a gun's goods type to the path of the animation
 * controller for holding it.
 */
#pragma once

#include "game/base/character/base_weapon.hpp"
#include "game/base/kinds.hpp"

namespace nightreap {

/// Makes the battle's weapons, and knows how each kind of gun is held.
class NWeaponManager final : public WeaponManager {
public:
    Shared<BaseWeapon> GetWeaponById(int id) const override {
        // Each call makes a new weapon that carries just its id, so the ammunition is for the
        // caller to fill in.
        const auto weapon = Make<BaseWeapon>();
        weapon->Id = id;
        return weapon;
    }

    std::string GetAnimationControll(int type, int /*sex*/) const override {
        switch (type) {
            case GoodsType::SUB_TYPE_100: return "Role/man_m4";
            case GoodsType::SUB_TYPE_101: return "Role/man_sdq";
            case GoodsType::SUB_TYPE_102: return "Role/man_cfq";
            case GoodsType::SUB_TYPE_103: return "Role/man_qjq";
            case GoodsType::SUB_TYPE_104: return "Role/man_tscfq";
            case GoodsType::SUB_TYPE_105: return "Role/man_jjq";
            // A type outside the list gives an empty path, which the caller has to expect.
            default: return {};
        }
    }
};

}  // namespace nightreap
