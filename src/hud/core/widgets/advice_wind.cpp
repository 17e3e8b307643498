/*
 * Registers a window that adds no behaviour to BaseWindow.
 */
#include "hud/core/widgets/advice_wind.hpp"

#include "engine/scene/fields.hpp"

namespace nightreap {

REGISTER_COMPONENT(AdviceWind);

}  // namespace nightreap
