#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The object of a room that a touch at that screen point reaches; none when it reaches the interface first, unless
/// what it reaches there is an object's title, which stands for its object.
Ref<Node> PickRoomObject(Vec2 screenPoint);

}  // namespace nightreap
