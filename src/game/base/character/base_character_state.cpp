/*
 * Lock counts up and disables; UnLock enables at once and counts down, stopping at 0.
 */
#include "game/base/character/base_character_state.hpp"

namespace nightreap {

void BaseCharacterState::Lock() {
    ++LockTimes;
    if (!IsLeaving()) SetEnabled(false);
}

void BaseCharacterState::UnLock() {
    if (!IsLeaving()) SetEnabled(true);
    LockTimes = std::max(LockTimes - 1, 0);
}

}  // namespace nightreap
