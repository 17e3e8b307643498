/*
 * Moves and sets off the items that end in a burst: a lobbed one flies to a point on the ground,
 * and a mine waits for a contact.
 */
#include "battle/items/bombs.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

/// A lob aims this many degrees above its point while the whole range is left, and less as it comes nearer.
constexpr float kTilt = 45;
// Caps the start of the lob: with a range of 10, 10 left would give 45 degrees but gets 42, while
// 5 left gives 22.5.
constexpr float kSteepestTilt = 42;
constexpr float kBurstDistance = 0.5f;

}  // namespace

REGISTER_COMPONENT(Explosion);
REGISTER_COMPONENT(Mines);
REGISTER_COMPONENT(Timing);

void Explosion::OnStart() {
    // The target lies at height 0, so the distance left also counts the item's height.
    const Vec3 ahead = Host().Position() + Host().Forward() * range;
    StartRoutine(Lob({ahead.x, 0, ahead.z}));
}

Routine Explosion::Lob(Vec3 targetPos) {
    Node& node = Host();
    while (!IsLeaving()) {
        const float left = glm::distance(node.Position(), targetPos);
        if (left < kBurstDistance) co_return Explode();
        node.LookAt(targetPos);
        node.Rotate({-std::min(kTilt * left / range, kSteepestTilt), 0, 0});
        // The step never exceeds the distance left, so a fast item or a long frame cannot carry it
        // past the target.
        node.Translate(engine::kForward * std::min(speed * engine::Time::Delta(), left));
        co_await Wait::Frame();
    }
}

void Mines::WhenEntered(engine::Collider& other) {
    if (!other.Host().HasTag(ownerTag) && !other.Host().HasTag(Tags::TERRAIN)) Explode();
}

void Timing::Dispose() {
    // The node lives on until the end of the frame, so a pending `MinHit` is cancelled first.
    Cancel(&Timing::MinHit);
    BaseActItem::Dispose();
}

}  // namespace nightreap
