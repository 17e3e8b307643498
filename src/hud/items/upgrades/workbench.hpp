#pragma once

#include "engine/scene/node.hpp"
#include "engine/vocabulary.hpp"

// What the windows that improve an item have in common.
namespace nightreap {

/// Shows the first `count` stars and hides the others.
void ShowStars(const std::vector<Ref<Node>>& stars, int count);
/// At home, puts a window that another one opened on the title bar's stack.
void TakeFullScreen(Node& window);

}  // namespace nightreap
