/*
 * Works out whether a touch at a node's place on the screen would land on that node. AimAt finds
 * the place, TakerOf says which node would take a touch there, and the two nodes are then
 * compared.
 */
#include "drive/aim.hpp"

#include "engine/display/display.hpp"
#include "engine/input/screen_place.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/touches.hpp"

namespace drive {
namespace {

using namespace engine;

/// The interface comes first; what it lets through goes into the world.
Ref<Node> TakerOf(Vec2 point, Node& wanted) {
    const Ref<Node> widget = ui::HitAt(point);
    // A wanted node under a ui::Root is not looked for in the world, so no widget means no taker.
    if (widget || wanted.GetInParents<ui::Root>()) return widget;
    const Ray ray = Camera::ForLayer(wanted.Layer())->ScreenToRay(point);
    const std::optional<Hit> hit = Physics::Raycast(ray, Physics::kUnlimited, MaskOf(wanted.Layer()));
    return hit ? Ref(hit->collider->Host()) : nullptr;
}

}  // namespace

Aim AimAt(Node& node) {
    const std::optional<Vec2> point = ScreenPlaceOf(node);
    if (!point) return {{}, "no camera shows it"};
    if (*point != glm::clamp(*point, Vec2(), ScreenSize())) return {{}, "it is off the screen"};

    const Ref<Node> taker = TakerOf(*point, node);
    if (!taker) return {{}, "nothing takes a touch there"};
    // A label without a collider counts as reached when its button takes the touch. With a
    // collider of its own, it would not.
    if (taker->IsWithin(node) || (!node.Get<Collider>() && node.IsWithin(*taker))) return {point};
    return {{}, taker->Path() + " would take the touch"};
}

}  // namespace drive
