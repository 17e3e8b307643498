#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// Shows a player's character in 3D, dressed and armed, among the widgets of a window.
class RehandlingPlayer final : public GameBehaviour {
public:
    /// Builds the model anew from `playerBaseVo`.
    void ShowPlayer();
    /// Puts on an outfit or a gun.
    void ChangeEquip(const Shared<EquipVO>& vo);
    void WearFashion(int /*id*/) {}

    void OnDragMove(Vec2 delta);
    void SetPlayerTop(float z);
    /// Has it stand as that kind of gun is held.
    void SetAnimatorController(int subtype);

    Shared<PlayerBaseVo> playerBaseVo;
    Ref<Node> player;
};

}  // namespace nightreap
