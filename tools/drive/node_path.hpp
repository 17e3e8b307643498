#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace drive {

/// Whether the node is active and not on its way out and, when it is part of the interface, drawn.
bool IsNodeShown(engine::Node& node);

/// The shown nodes that a path names, in the order of the tree. Its first name is any node's. Each further name is a
/// child's, else a template field's, else any descendant's. "row[2]" is the third shown node of those that "row" names.
std::vector<engine::Ref<engine::Node>> ShownNodesAt(std::string_view path);

}  // namespace drive
