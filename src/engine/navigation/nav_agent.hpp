#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace engine {

/// Walks its node to a destination over the level's navigation mesh, from wherever the node is in each frame. In a
/// level with no mesh it walks straight. Disabling it forgets the destination.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;

    /// Also resumes a stopped agent. One that cannot get there goes as near as it can.
    void SetDestination(Vec3 point);
    /// Brakes, so that stopping and setting a destination in one step loses no speed.
    void Stop() { destination_.reset(); }

    const std::optional<Vec3>& destination() const { return destination_; }
    Vec3 velocity() const { return velocity_; }

    void Describe(Fields& field) override;

private:
    void WhenDisabled() override;
    void EachFrame() override;
    Vec3 WantedVelocity(Vec3 position, float seconds) const;

    std::optional<Vec3> destination_;
    Vec3 velocity_;
};

}  // namespace engine
