#include "battle/home/room_picking.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/touch/touches.hpp"
#include "game/base/constants.hpp"

namespace nightreap {

Ref<Node> PickRoomObject(Vec2 screenPoint) {
    using engine::Physics;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || ui::HitAt(screenPoint)) return {};
    const auto hit = Physics::Raycast(camera->ScreenToRay(screenPoint), Physics::kUnlimited,
                                      engine::MaskOf(LayerType::LayerMapSystem));
    if (!hit) return {};
    return hit->collider->Host();
}

}  // namespace nightreap
