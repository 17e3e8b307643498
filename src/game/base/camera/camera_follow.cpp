/*
 * Moves the camera each frame toward the target plus an offset, then turns it, so the direction is
 * measured from the new place. The look point takes x and z from the target but its height from
 * staticY, which only SetPosition(Node&) writes, so call that before following starts. A running
 * shake or an effect delegate suspends the following.
 */
#include "game/base/camera/camera_follow.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

constexpr float kSmoothSeconds = 0.01f;
/// The share of the remaining way that a trailing camera makes up in a second.
constexpr float kCatchUpRate = 8;

/// Blends direction and length apart, which bends the way around the origin.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
    // Without the clamp a long frame would turn too far: at 8 per second, a frame over 0.125 s
    // gives a t above 1.
    t = engine::Clamp01(t);
    const Vec3 start = engine::Normalized(from);
    const Vec3 end = engine::Normalized(to);
    const Vec3 normal = glm::cross(start, end);
    const Vec3 axis = engine::Normalized(normal);
    // Parallel or opposite directions give no axis to turn about, so the blend goes straight.
    if (axis == Vec3()) return engine::Lerp(from, to, t);
    const float radians = std::atan2(glm::length(normal), glm::dot(start, end));
    // From (2, 0, 0) to (0, 4, 0) with t = 0.5, this turns 45 degrees and gives a length of 3.
    return glm::angleAxis(radians * t, axis) * start * engine::Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

REGISTER_COMPONENT(CameraFollow);

void CameraFollow::SetPosition(Node& tr) {
    Host().SetPosition(tr.Position() + Offset());
    const Vec3 lookPosition = tr.Position() + engine::kUp * lookAtOffset;
    staticY = lookPosition.y;
    Host().LookAt(lookPosition);
}

void CameraFollow::SetPosition(Vec3 pos) {
    distanceX = pos.x;
    height = pos.y;
    distanceZ = pos.z;
}

void CameraFollow::EachFrame() {
    if (!target || isShake) return;
    if (EffCameraDelegate) return EffCameraDelegate();

    const Vec3 lookPosition{target->Position().x, staticY, target->Position().z};
    const Vec3 here = Host().Position();
    const Vec3 wanted = lookPosition + Offset();
    const float seconds = engine::Time::Delta();
    Host().SetPosition(staticOffset ? engine::SmoothDamp(here, wanted, cameraVelocity, kSmoothSeconds, seconds)
                                    : SlerpVector(here, wanted, seconds * kCatchUpRate));
    Turn(lookPosition);
}

void CameraFollow::Turn(Vec3 lookPosition) {
    Node& camera = Host();
    if (!smoothRotation) return camera.LookAt(lookPosition);
    // With both at one point there is no direction to face, so the rotation stays.
    if (engine::NearlyEqual(target->Position(), camera.Position())) return;
    const Quat facing = engine::LookRotation(target->Position() - camera.Position());
    camera.SetRotation(engine::Slerp(camera.Rotation(), facing, engine::Time::Delta() * rotationDamping));
}

void CameraFollow::Describe(engine::Fields& field) {
    field("target", target);
    field("distanceX", distanceX);
    field("distanceZ", distanceZ);
    field("height", height);
    field("lookAtOffset", lookAtOffset);
    field("smoothRotation", smoothRotation);
    field("rotationDamping", rotationDamping);
    field("staticOffset", staticOffset);
}

}  // namespace nightreap
