/*
 * Starts the layout of a rectangle tree at the size of the view, and limits drawing and touches to
 * a mask's rectangle.
 */
#include "engine/canvas/canvas.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/root.hpp"

namespace engine::canvas {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Raycaster);
REGISTER_COMPONENT(Mask);

void Canvas::LayOut() {
    auto& rect = GetOrAdd<RectTransform>();
    // Set first, because the rectangles below are measured against it.
    rect.SetSize(ui::ViewSize());
    rect.LayOut();
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return !IsRunning() || Get<RectTransform>()->ContainsScreenPoint(screenPoint);
}

void Mask::Clip(const ui::Rect& rect) {
    // A disabled mask passes size 0 in place of its last rectangle.
    GetOrAdd<ui::Panel>().SetClip(rect.Center(), IsEnabled() ? rect.Size() : Vec2(0));
}

}  // namespace engine::canvas
