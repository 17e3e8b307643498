/*
 * Finds the room object under a screen point, asking the interface before the scene. Only where no
 * widget is hit does a ray go into the room, against the map layer alone.
 */
#include "battle/home/room_picking.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/layout/follow_target.hpp"
#include "engine/ui/touch/touches.hpp"
#include "game/base/constants.hpp"
#include "hud/core/floating/home_object_title.hpp"

namespace nightreap {
namespace {

/// A title floats over the point of its object that it follows.
Ref<Node> ObjectTitled(const Node& widget) {
    // The touched widget may be a part inside the title, so the title is sought among its parents.
    const Ref<HomeObjectTitle> title = widget.GetInParents<HomeObjectTitle>();
    const Ref<ui::FollowTarget> follow = title ? title->Host().Get<ui::FollowTarget>() : nullptr;
    return follow && follow->target ? follow->target->Parent() : nullptr;
}

}  // namespace

Ref<Node> PickRoomObject(Vec2 screenPoint) {
    using engine::Physics;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    // A widget that belongs to no title ends the search with none, so a tap on a button does not
    // reach the object behind it.
    if (const Ref<Node> widget = ui::HitAt(screenPoint)) return ObjectTitled(*widget);
    const auto hit = Physics::Raycast(camera->ScreenToRay(screenPoint), Physics::kUnlimited,
                                      engine::MaskOf(LayerType::LayerMapSystem));
    if (!hit) return {};
    return hit->collider->Host();
}

}  // namespace nightreap
