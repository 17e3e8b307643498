#include "battle/home/home_camera_controll.hpp"

#include <cmath>
#include <limits>

#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/input/gestures.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/layout/follow_target.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/tree.hpp"
#include "game/base/camera/camera_follow.hpp"

namespace nightreap {
namespace {

/// How far a drag may pass the ends of the room.
constexpr float kOverdrag = 5;
/// The share of the remaining way that the rig makes up in a second.
constexpr float kSmoothSpeed = 4;
constexpr float kUnitsPerPixel = 0.01f;
constexpr float kLeastDrag = 0.1f;
/// The UI units kept clear between what must show whole and the edge of the screen.
constexpr float kClearOfEdge = 8;

/// The rig's places along x from which something shows whole.
struct Stretch {
    float lo = -std::numeric_limits<float>::infinity();
    float hi = std::numeric_limits<float>::infinity();

    bool IsBound() const { return std::isfinite(lo) && std::isfinite(hi); }
};

/// The camera as it stands, and where it stands at rest for each place of the rig.
struct View {
    const engine::Camera& camera;
    float cameraOverRig;
    Vec2 screen;
    float clear;

    /// Narrows the stretch to the places from which that point shows, with the pixels from `left` to `right` beside
    /// it. Sliding moves only x, so the point's place on the screen follows the rig's x in a straight line.
    void Narrow(Stretch& stretch, Vec3 point, float left = 0, float right = 0) const {
        const Vec3 seen = camera.WorldToScreen(point);
        const float perUnit = camera.WorldToScreen(point + Vec3(1, 0, 0)).x - seen.x;
        if (seen.z <= 0 || perUnit == 0) return;
        const float cameraX = camera.Host().Position().x;
        // The camera moving one way moves the point the other way on the screen.
        const auto rigShowingAt = [&](float x) { return cameraX + (seen.x - x) / perUnit - cameraOverRig; };
        const float a = rigShowingAt(clear - left);
        const float b = rigShowingAt(screen.x - clear - right);
        stretch.lo = std::max(stretch.lo, std::min(a, b));
        stretch.hi = std::min(stretch.hi, std::max(a, b));
    }
};

/// Where the rig may stand to show the object and its title whole.
Stretch StretchOf(const HomeCameraControll::Sight& sight, const View& view) {
    Stretch stretch;
    if (!sight.object) return stretch;
    for (const Ref<engine::Renderer>& renderer : sight.object->GetAllInTree<engine::Renderer>()) {
        const engine::Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            view.Narrow(stretch, glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2)));
        }
    }
    const Ref<ui::FollowTarget> over = sight.title ? sight.title->Get<ui::FollowTarget>() : nullptr;
    const std::optional<ui::Rect> drawn = sight.title ? ui::BoundsOf(*sight.title, *sight.title) : std::nullopt;
    if (over && over->target && drawn) {
        const float pixels = ui::PixelsPerUnit();
        view.Narrow(stretch, over->target->Position(), drawn->min.x * pixels, drawn->max.x * pixels);
    }
    return stretch;
}

}  // namespace

REGISTER_COMPONENT(HomeCameraControll);

void HomeCameraControll::WhenCreated() {
    roomMinX_ = minX = Node::FindInScene("minXOb")->Position().x;
    roomMaxX_ = maxX = Node::FindInScene("maxXOb")->Position().x;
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

void HomeCameraControll::KeepInReach(Ref<Node> object, Ref<Node> title) {
    sights_.push_back({std::move(object), std::move(title)});
    reachedFor_ = Vec2(0);
}

void HomeCameraControll::Reach() {
    const Vec2 screen = engine::ScreenSize();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Ref<CameraFollow> follow = camera ? camera->Get<CameraFollow>() : nullptr;
    if (screen == reachedFor_ || !follow) return;
    reachedFor_ = screen;
    const View view{*camera, follow->distanceX, screen, kClearOfEdge * ui::PixelsPerUnit()};
    minX = roomMinX_;
    maxX = roomMaxX_;
    for (const Sight& sight : sights_) {
        const Stretch stretch = StretchOf(sight, view);
        if (!stretch.IsBound()) continue;
        minX = std::min(minX, stretch.hi);
        maxX = std::max(maxX, stretch.lo);
    }
}

void HomeCameraControll::JumpTo(float x) {
    Reach();
    targetPosition = Host().Position();
    targetPosition.x = std::clamp(x, minX, maxX);
    Host().SetPosition(targetPosition);
}

Vec3 HomeCameraControll::GetWorldPos(Vec2 screenPos) const {
    const engine::Camera& camera = *engine::Camera::Main();
    return camera.ScreenToWorld({screenPos, std::abs(Host().Position().z - camera.Host().Position().z)});
}

void HomeCameraControll::OnDragMove(Vec2 delta) {
    Reach();
    if (std::abs(delta.x) > kLeastDrag) isDrag = true;
    targetPosition.x = std::clamp(targetPosition.x + delta.x * kUnitsPerPixel, minX - kOverdrag, maxX + kOverdrag);
}

void HomeCameraControll::OnDragEnd() {
    mouseUp = true;
    isDrag = false;
}

void HomeCameraControll::AfterFrame() {
    Reach();
    const float share = engine::Clamp01(engine::Time::Delta() * kSmoothSpeed);
    const Vec3 position = engine::Lerp(Host().Position(), targetPosition, share);
    Host().SetPosition(position);
    if (!mouseUp || glm::distance(position, targetPosition) >= kOverdrag / 2) return;
    if (position.x < minX) targetPosition.x = minX;
    if (position.x > maxX) targetPosition.x = maxX;
}

}  // namespace nightreap
