/*
 * Caches a collider's world volume and bounds, and recomputes them only when its node, sizes or
 * centre changed.
 */
#include "engine/physics/collider_state.hpp"

#include "engine/physics/simulation.hpp"

namespace engine {

ColliderState::ColliderState(Collider& collider, uint64_t serial) : collider(collider), serial(serial) {}

ColliderState::~ColliderState() = default;

void ColliderState::Refresh() {
    const uint32_t moveStamp = collider.Host().MoveStamp();
    const Vec3 dimensions = collider.Dimensions();
    // Revision 0 means that nothing was computed yet, so the first call passes even if all values
    // equal their initial ones.
    if (revision > 0 && moveStamp == moveStamp_ && dimensions == dimensions_ && collider.center == center_) return;
    moveStamp_ = moveStamp;
    dimensions_ = dimensions;
    center_ = collider.center;
    volume = collider.WorldVolume();
    bounds = volume.WorldBounds();
    ++revision;
}

}  // namespace engine
