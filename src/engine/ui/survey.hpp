#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect.hpp"

namespace engine {
class BoxCollider;
class Camera;
class Node;
}  // namespace engine

namespace engine::ui {

class Panel;
class Root;
class Widget;

/// One shown panel and what lies on it, for drawing or hit testing. Its pointers hold until the scene next changes.
struct Sheet {
    struct Entry {
        const Widget* widget;
        /// From the widget's units to the panel's.
        Mat4 toPanel;
        /// Its own and what it inherits inside the panel.
        float alpha;
    };

    struct Target {
        const BoxCollider* collider;
        int depth;
        float z;
    };

    const Panel* panel = nullptr;
    int depth = 0;
    float alpha = 1;
    /// What all the panels above leave of it, in the world.
    std::optional<Rect> clip;
    /// In the world, too.
    Vec2 softness;
    /// Both back to front.
    std::vector<Entry> entries;
    std::vector<Target> targets;
};

/// The shown panels under a root, back to front.
std::vector<Sheet> Survey(const Root& root);

/// Whether the node's layer takes it and all below it out of the camera's sight.
bool IsOnHiddenLayer(const Node& node, const Camera& camera);

/// An alpha at which nothing shows.
bool IsClear(float alpha);

}  // namespace engine::ui
