/*
 * Moves a node towards a target a little each frame and disables itself on arrival; SpringTo sets
 * the target and starts it again.
 */
#include "engine/ui/motion/spring.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/panel.hpp"

namespace engine::ui {
namespace {

constexpr float kCloseEnough = 0.1f;

}  // namespace

void Spring::EachFrame() {
    // The exponential is the share of the distance that remains, so two short frames leave as much
    // as one long one.
    Vec3 next = Lerp(target, Host().LocalPosition(), std::exp(-strength * Time::UnscaledDelta()));
    if (glm::distance(next, target) < kCloseEnough) {
        next = target;
        SetEnabled(false);
    }
    // The panel has to learn of the move to hold its clip in place. It moves the node too, and the
    // line below then sets the exact position.
    if (const Ref<Panel> panel = Get<Panel>()) panel->MoveContent(next - Host().LocalPosition());
    Host().SetLocalPosition(next);
}

void SpringTo(AnyNode node, Vec3 position, float strength) {
    Spring& spring = node->GetOrAdd<Spring>();
    spring.target = position;
    spring.strength = strength;
    spring.SetEnabled(true);
}

}  // namespace engine::ui
