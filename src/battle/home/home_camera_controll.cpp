#include "battle/home/home_camera_controll.hpp"

#include "engine/core/time.hpp"
#include "engine/input/gestures.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

/// How far a drag may pass the ends of the room.
constexpr float kOverdrag = 5;
/// The share of the remaining way that the rig makes up in a second.
constexpr float kSmoothSpeed = 4;
constexpr float kUnitsPerPixel = 0.01f;
constexpr float kLeastDrag = 0.1f;

}  // namespace

REGISTER_COMPONENT(HomeCameraControll);

void HomeCameraControll::WhenCreated() {
    minX = Node::FindInScene("minXOb")->Position().x;
    maxX = Node::FindInScene("maxXOb")->Position().x;
    dragGestureRecognizer = GetOrAdd<engine::DragRecognizer>();
}

void HomeCameraControll::Attach() {
    Detach();
    dragGestureRecognizer->dragBegin.Add(this, &HomeCameraControll::OnDragBegin);
    dragGestureRecognizer->dragMove.Add(this, &HomeCameraControll::OnDragMove);
    dragGestureRecognizer->dragEnd.Add(this, &HomeCameraControll::OnDragEnd);
    targetPosition = Host().Position();
}

void HomeCameraControll::Detach() {
    dragGestureRecognizer->dragBegin.RemoveAllOf(*this);
    dragGestureRecognizer->dragMove.RemoveAllOf(*this);
    dragGestureRecognizer->dragEnd.RemoveAllOf(*this);
    // The end of a drag in progress would never be heard.
    OnDragEnd();
}

void HomeCameraControll::JumpTo(float x) {
    targetPosition = Host().Position();
    targetPosition.x = std::clamp(x, minX, maxX);
    Host().SetPosition(targetPosition);
}

Vec3 HomeCameraControll::GetWorldPos(Vec2 screenPos) const {
    const engine::Camera& camera = *engine::Camera::Main();
    return camera.ScreenToWorld({screenPos, std::abs(Host().Position().z - camera.Host().Position().z)});
}

void HomeCameraControll::OnDragMove(Vec2 delta) {
    if (std::abs(delta.x) > kLeastDrag) isDrag = true;
    targetPosition.x = std::clamp(targetPosition.x + delta.x * kUnitsPerPixel, minX - kOverdrag, maxX + kOverdrag);
}

void HomeCameraControll::OnDragEnd() {
    mouseUp = true;
    isDrag = false;
}

void HomeCameraControll::AfterFrame() {
    const float share = engine::Clamp01(engine::Time::Delta() * kSmoothSpeed);
    const Vec3 position = engine::Lerp(Host().Position(), targetPosition, share);
    Host().SetPosition(position);
    if (!mouseUp || glm::distance(position, targetPosition) >= kOverdrag / 2) return;
    if (position.x < minX) targetPosition.x = minX;
    if (position.x > maxX) targetPosition.x = maxX;
}

}  // namespace nightreap
