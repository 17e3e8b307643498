#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// Shows a gun with its parts in 3D, among the widgets of a window.
class WeaponShow final : public GameBehaviour {
public:
    /// Replaces the gun shown, at the place and size that the weapon window needs.
    void ShowWeapon(const Shared<EquipVO>& vo);
    /// Gives the node that holds the new gun.
    Ref<Node> ShowWeapon(const Shared<EquipVO>& vo, Vec3 pos, Vec3 scale);

    void OnDrag(Vec2 delta);
    /// Turns its side to the player again.
    void RotateWeapon();
    /// Puts another model in the place of the part of that subtype.
    void Change(int type, const std::string& modelId, const std::string& texture);

private:
    Ref<Node> box;
};

}  // namespace nightreap
