#pragma once

#include <optional>

#include "engine/scene/node.hpp"

namespace engine {

/// Where a finger would touch the node: the middle of its collider, or else its position, as seen by the front-most
/// camera that shows its layer. None when no camera does.
std::optional<Vec2> ScreenPlaceOf(const Node& node);

}  // namespace engine
