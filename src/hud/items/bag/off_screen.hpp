#pragma once

#include "engine/scene/node.hpp"
#include "engine/vocabulary.hpp"

// The bag and its lists get out of sight by moving far away, and come back by moving as far the other way.
namespace nightreap {

inline const Vec3 kOffScreen{10000, 10000, 0};

inline void MoveOffScreen(Node& node) { node.SetLocalPosition(node.LocalPosition() + kOffScreen); }

inline void MoveOnScreen(Node& node) { node.SetLocalPosition(node.LocalPosition() - kOffScreen); }

}  // namespace nightreap
