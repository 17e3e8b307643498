#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.hpp"

namespace drive {

/// Where to touch a node, or why a touch would not reach it.
struct Aim {
    std::optional<engine::Vec2> point;
    std::string obstacle;
};

/// A touch reaches a node when it is taken by the node or by something below it; one with no collider, such as a
/// button's label, is also reached through a parent.
Aim AimAt(engine::Node& node);

}  // namespace drive
