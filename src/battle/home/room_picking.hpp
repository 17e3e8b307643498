#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The object of a room that a touch at that screen point reaches; none when it reaches the interface first.
Ref<Node> PickRoomObject(Vec2 screenPoint);

}  // namespace nightreap
