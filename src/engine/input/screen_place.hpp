#pragma once

#include <optional>

#include "engine/scene/node.hpp"

namespace engine {

/// Where a finger would touch a widget or a thing in the world: the middle of its collider, or else its position.
/// None when no camera shows it.
std::optional<Vec2> ScreenPlaceOf(Node& node);

}  // namespace engine
