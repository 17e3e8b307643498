#pragma once

#include "game/base/character/base_character_state.hpp"

namespace nightreap {

class JoystickThumb;
class PlayerCharacter;

/// Reads the move stick in each step, and sends the player that way as the camera sees it.
class PlayerMoveController final : public BaseCharacterState {
    void WhenStarted() override;
    void EachStep() override;

    Ref<PlayerCharacter> mPlayerCharacter;
    Ref<JoystickThumb> joystickMove;
    /// The direction last sent.
    Vec3 movementDirection;
};

}  // namespace nightreap
