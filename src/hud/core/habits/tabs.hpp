#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

// A tab shows its children "selbg" and "labSel" while it is in front, and "Background" and "labNormal" otherwise.
namespace nightreap {

void ShowTabInFront(const std::vector<Ref<Node>>& tabs, Ref<Node> front);
/// Gives both of a tab's labels the text of a key.
void SetTabCaption(ui::AnyNode tab, const std::string& key);
void SetTabSize(ui::AnyNode tab, Vec2 size);

}  // namespace nightreap
