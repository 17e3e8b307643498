/*
 * Finds a node's screen point from the interface if it has one there, else through its layer's
 * camera.
 */
#include "engine/input/screen_place.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/touch/touches.hpp"

namespace engine {

std::optional<Vec2> ScreenPlaceOf(Node& node) {
    // A hidden widget gives none here, without falling through to the camera.
    if (const auto onInterface = ui::ScreenPointOf(node)) return ui::IsShown(node) ? onInterface : std::nullopt;
    const Ref<Camera> camera = Camera::ForLayer(node.Layer());
    if (!camera) return std::nullopt;
    const Ref<Collider> collider = node.Get<Collider>();
    return Vec2(camera->WorldToScreen(collider ? node.ToWorld(collider->center) : node.Position()));
}

}  // namespace engine
