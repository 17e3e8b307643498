#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.hpp"

namespace engine {

class BodyState;
class Obstacle;

/// What the world remembers of a running collider.
struct ColliderState {
    ColliderState(Collider& collider, uint64_t serial);
    ~ColliderState();

    /// Brings `volume` and `bounds` up to date, if anything changed.
    void Refresh();

    Collider& collider;
    /// Rises in the order of enabling; a collider that is enabled again gets another.
    const uint64_t serial;
    /// The body on the same node, if any.
    BodyState* body = nullptr;
    /// Its stand-in in the simulation, while it is solid and no moving body carries it.
    std::unique_ptr<Obstacle> obstacle;
    /// Where a trigger on a body stood when this step began.
    std::optional<Vec3> stepStart;

    Volume volume;
    Bounds bounds;
    /// Rises whenever the volume changes.
    uint32_t revision = 0;

private:
    uint32_t moveStamp_ = 0;
    Vec3 center_, dimensions_;
};

}  // namespace engine
