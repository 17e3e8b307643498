#pragma once

#include <optional>

#include "engine/ui/any_node.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
struct Template;
}

namespace engine::ui {

/// Puts the child last under the parent: at its place, unrotated, at scale 1 and, with all below it, on its layer.
Node& AddChild(AnyNode parent, AnyNode child);
/// The same for a new copy of a template.
Node& AddChild(AnyNode parent, const Template& source);

/// Takes the node out of its parent at once and destroys it, so that a list can be refilled and laid out in one call.
/// An empty reference is ignored.
void Destroy(Ref<Node> node);
void DestroyChildren(AnyNode parent);

/// Puts the subtree's panels before or behind all others and keeps their order. When the node is no panel itself,
/// its widgets also move before or behind the others of their panel.
void BringForward(AnyNode node);
void PushBack(AnyNode node);

/// One more than the highest depth among the widgets on and below the node.
int NextDepth(AnyNode node);

/// What the shown widgets on and below `content` cover, in the units of `space`; nothing when there are none.
std::optional<Rect> BoundsOf(const Node& content, const Node& space);

/// The alpha of the node's panel, else of its widget, else of its 3D renderer. A node that has none of them gets an
/// empty widget, so that any group can fade.
float AlphaOf(AnyNode node);
void SetAlpha(AnyNode node, float alpha);

/// The colour of the node's widget, else of its 3D renderer, else of all of those below it.
Color ColorOf(AnyNode node);
void SetColor(AnyNode node, Color color);

}  // namespace engine::ui
