#pragma once

#include <optional>

#include "engine/ui/any_node.hpp"

// Screen points are in pixels from the bottom left.
namespace engine::ui {

class Root;

/// A finger on the screen as the kit follows it.
struct Finger {
    int id = 0;
    Vec2 position;
    /// Where it went down, and on what; releases and drags go to that node.
    Vec2 start;
    Ref<Node> pressed;
    /// It has moved too far to be a click.
    bool dragging = false;
};

/// The finger whose press, drag or click is being told.
std::optional<Finger> CurrentFinger();
std::optional<Finger> FingerById(int id);

/// The node that would take a touch there: the front-most shown one whose box collider holds the point.
Ref<Node> HitAt(Vec2 screenPoint);

/// The middle of the node's box collider, else of its widget, else its position. Nothing outside a root.
std::optional<Vec2> ScreenPointOf(AnyNode node);
/// The point of the UI's world under a screen point, at z 0, as the root above that node sees it.
Vec3 WorldPointAt(AnyNode node, Vec2 screenPoint);
/// The same as that root sees it.
Vec3 WorldPointAt(const Root& root, Vec2 screenPoint);

/// Whether the node is active under a root, on a drawn layer and under no panel at alpha 0.
bool IsShown(AnyNode node);

}  // namespace engine::ui
