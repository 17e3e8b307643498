#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"

namespace nightreap {

/// Enables a button and gilds it with its caption, or disables it and greys both.
void ShowButtonLit(ui::AnyNode button, ui::AnyNode caption, bool isLit);

}  // namespace nightreap
