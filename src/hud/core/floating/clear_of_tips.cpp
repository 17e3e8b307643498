#include "hud/core/floating/clear_of_tips.hpp"

#include "engine/scene/fields.hpp"

namespace nightreap {

REGISTER_COMPONENT(ClearOfTips);

}  // namespace nightreap
