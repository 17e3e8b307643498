/*
 * Fits one camera's picture between two marker nodes and turns drags into camera movement. At the
 * end of a frame Viewport projects the markers through the source camera and adjusts the camera
 * beside it. DragCamera passes drags on to DraggableCamera, which moves its own node.
 */
#include "engine/ui/layout/viewport.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/root.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Viewport);
REGISTER_COMPONENT(DraggableCamera);
REGISTER_COMPONENT(DragCamera);

void Viewport::Describe(Fields& field) {
    field("sourceCamera", sourceCamera);
    field("topLeft", topLeft);
    field("bottomRight", bottomRight);
}

void Viewport::AfterFrame() {
    const Ref<Camera> camera = Get<Camera>();
    if (!camera || !sourceCamera || !topLeft || !bottomRight) return;
    const Vec2 first = sourceCamera->WorldToViewport(topLeft->Position());
    const Vec2 second = sourceCamera->WorldToViewport(bottomRight->Position());
    // With y up, the lower left corner takes x from the top left marker and y from the bottom
    // right one.
    const Rect part{{first.x, second.y}, {second.x, first.y}};
    // Markers that coincide or have changed sides leave the camera as it was.
    if (part.IsEmpty()) return;
    camera->viewport = Vec4(part.min, part.Size());
    // Things keep their size in both cameras: a part half as high as the screen needs half the
    // orthographic size.
    camera->orthographicSize = sourceCamera->orthographicSize * part.Size().y;
}

void DraggableCamera::Drag(Vec2 pixels) {
    // The camera goes against the drag, so that what it shows goes along with it.
    Host().SetLocalPosition(Host().LocalPosition() - Vec3(pixels * scale / PixelsPerUnit(), 0));
}

void DraggableCamera::Describe(Fields& field) { field("scale", scale); }

void DragCamera::WhenDragged(Vec2 delta) {
    if (draggableCamera && IsRunning()) draggableCamera->Drag(delta);
}

void DragCamera::Describe(Fields& field) { field("draggableCamera", draggableCamera); }

}  // namespace engine::ui
