#include "battle/scenes/exit_gate_effect.hpp"

#include "engine/physics/collider.hpp"
#include "game/base/constants.hpp"

namespace nightreap {

void ExitGateEffect::WhenCreated() { GetOrAdd<engine::BoxCollider>().SetTrigger(true); }

void ExitGateEffect::WhenEntered(engine::Collider& other) {
    // Friend robots carry the player's tag, so they open the way too. Of two who enter at once, the first counts.
    if (other.Host().HasTag(Tags::PLAYER)) std::exchange(OnHitExitGateDelegateEvent, {})();
}

}  // namespace nightreap
