#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

/// Fits the camera on its node to the part of the screen between two nodes that another camera sees.
class Viewport final : public Component {
public:
    Ref<Camera> sourceCamera;
    Ref<Node> topLeft, bottomRight;

    void Describe(Fields& field) override;

private:
    void AfterFrame() override;
};

/// A camera that is moved by dragging what it shows.
class DraggableCamera final : public Component {
public:
    /// Multiplies a drag along x and y; 0 locks an axis.
    Vec2 scale{0, 1};

    void Drag(Vec2 pixels);

    void Describe(Fields& field) override;
};

/// Hands the drags on its node to a draggable camera.
class DragCamera final : public Component {
public:
    Ref<DraggableCamera> draggableCamera;

    void WhenDragged(Vec2 delta) override;
    void Describe(Fields& field) override;
};

}  // namespace engine::ui
