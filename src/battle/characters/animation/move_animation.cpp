/*
 * Turns a body's change of place into speed and heading, and scores the known runs against them;
 * the lowest score fits best.
 */
#include "battle/characters/animation/move_animation.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

constexpr float kCurrentRunEdge = 0.9f;

}  // namespace

float HorizontalAngle(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

void Stride::Init() {
    velocity.y = 0;
    speed = glm::length(velocity);
    angle = HorizontalAngle(velocity);
}

void MoveAnimation::Describe(engine::Fields& field) {
    field("clip", clip);
    field("velocity", velocity);
}

// Divides by the fixed step, so it has to run once in each, with `lastPosition` set before the
// first.
void MovementSample::Take(const Node& body) {
    velocity = (body.Position() - lastPosition) / engine::Time::kFixedStep;
    lastPosition = body.Position();
    local.velocity = glm::inverse(body.Rotation()) * velocity;
    local.Init();
}

float MovementSample::Misfit(const Stride& run, bool isCurrent) const {
    // Speed and degrees are simply added: moving at 5 and 30 degrees, a run of 6 and 0 scores 1 +
    // 30 = 31, or 27.9 if it is the current one.
    const float misfit = std::abs(local.speed - run.speed) + std::abs(engine::DeltaAngle(local.angle, run.angle));
    return isCurrent ? misfit * kCurrentRunEdge : misfit;
}

}  // namespace nightreap
