#pragma once

#include "engine/core/maths.hpp"
#include "engine/core/single.hpp"

namespace engine {

/// A sheet of colour over the world and under the HUD: it is drawn after the last perspective camera.
struct ScreenFade : Single<ScreenFade> {
    /// 0 is clear, 1 hides the world.
    float amount = 0;
    Color color{0, 0, 0, 1};
};

}  // namespace engine
