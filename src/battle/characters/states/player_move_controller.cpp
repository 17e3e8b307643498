/*
 * Passes the move stick to the player in each step, and ends the auto-fight when the stick is
 * pressed.
 */
#include "battle/characters/states/player_move_controller.hpp"

#include "battle/characters/player_character.hpp"
#include "battle/maths/tile_util.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/fight/joystick_thumb.hpp"

namespace nightreap {

void PlayerMoveController::WhenStarted() {
    mPlayerCharacter = Get<PlayerCharacter>();
    if (mPlayerCharacter->attackPanel) joystickMove = mPlayerCharacter->attackPanel->joystickMove;
}

void PlayerMoveController::EachStep() {
    if (joystickMove && joystickMove->mPressed) {
        if (mPlayerCharacter->isAutoFlight()) CurrentScene()->SetAutoFlight(false);
        movementDirection = TileUtil::TranWorldVector(joystickMove->position);
        mPlayerCharacter->OnPlayerMoveByJoy(movementDirection);
    } else if (movementDirection != Vec3()) {
        // One call with a zero direction stops the run after a release. It is not repeated,
        // because OnPlayerMoveByJoy also unlocks the move state and would go on undoing locks set
        // elsewhere.
        movementDirection = {};
        if (!mPlayerCharacter->isAutoFlight()) mPlayerCharacter->OnPlayerMoveByJoy(movementDirection);
    }
}

}  // namespace nightreap
