#pragma once

#include "game/base/character/base_animation_ctrl.hpp"

namespace nightreap {

/// Animates a monster, for which the common parameters are enough.
class MonsterAnimationCtrl final : public BaseAnimationCtrl {};

}  // namespace nightreap
