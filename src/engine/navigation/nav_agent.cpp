#include "engine/navigation/nav_agent.hpp"

#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/fields.hpp"

namespace engine {
namespace {

/// A corner or goal this near counts as reached.
constexpr float kReached = 0.05f;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& field) {
    field("speed", speed);
    field("angularSpeed", angularSpeed);
    field("acceleration", acceleration);
    field("stoppingDistance", stoppingDistance);
}

void NavAgent::SetDestination(Vec3 point) {
    if (IsRunning()) destination_ = point;
}

void NavAgent::WhenDisabled() {
    destination_.reset();
    velocity_ = {};
}

void NavAgent::EachFrame() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    Node& node = Host();
    const Vec3 wanted = WantedVelocity(node.Position(), seconds);
    velocity_ = MoveTowards(velocity_, wanted, acceleration * seconds);
    if (velocity_ != Vec3()) node.SetPosition(node.Position() + velocity_ * seconds);
    // A braking agent leaves the turning to its owner, who may be taking aim.
    if (wanted != Vec3())
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(wanted), angularSpeed * seconds));
}

Vec3 NavAgent::WantedVelocity(Vec3 position, float seconds) const {
    if (!destination_) return {};
    const NavMesh* mesh = NavMesh::Current();
    const std::vector<Vec3> path = mesh ? mesh->FindPath(position, *destination_) : std::vector{*destination_};

    Vec3 heading;
    float remaining = -stoppingDistance;
    Vec3 last = position;
    for (const Vec3& corner : path) {
        remaining += glm::length(Flat(corner - last));
        last = corner;
        const Vec3 way = Flat(corner - position);
        if (heading == Vec3() && glm::length(way) > kReached) heading = Normalized(way);
    }
    if (remaining <= kReached) return {};

    // The fastest speed from which whole frames of braking still end short of the goal.
    const float perFrame = acceleration * seconds;
    const float stoppable = std::sqrt(perFrame * perFrame / 4 + 2 * acceleration * remaining) - perFrame / 2;
    return heading * std::min({speed, stoppable, remaining / seconds});
}

}  // namespace engine
