/*
 * In each layout phase, projects the target through the main camera to the screen, and from there
 * through the node's UI root to a position within its parent. The node is hidden by moving it far
 * away, not by deactivating it, so following goes on and brings it back.
 */
#include "engine/ui/layout/follow_target.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/loop.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/touches.hpp"

namespace engine::ui {
namespace {

const Vec3 kOutOfSight{0, 100 * kViewHeight, 0};

}  // namespace

REGISTER_COMPONENT(FollowTarget);

bool FollowTarget::isVisible() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !target) return false;
    const Vec3 point = camera->WorldToViewport(target->Position());
    // Points behind the camera can also project into the unit square, hence the test of depth.
    return point.z > 0 && Rect{Vec2(0), Vec2(1)}.Contains(point);
}

void FollowTarget::Describe(Fields& field) { field("target", target); }

// Cameras move after the frame calls, so it follows later still.
void FollowTarget::WhenEnabled() { Loop::At(Phase::Layout).Add(this, &FollowTarget::Follow); }

void FollowTarget::WhenDisabled() { Loop::At(Phase::Layout).Remove(this, &FollowTarget::Follow); }

void FollowTarget::Follow() {
    const Ref<Camera> camera = Camera::Main();
    // A missing camera or target yields a depth of 0 and so leaves by the same exit as a point
    // behind the camera.
    const Vec3 point = camera && target ? camera->WorldToScreen(target->Position()) : Vec3();
    if (point.z <= 0) return Host().SetLocalPosition(kOutOfSight);

    if (!root_ || !Host().IsWithin(root_->Host())) root_ = Host().GetInParents<Root>();
    const Vec3 world = root_ ? WorldPointAt(*root_, point) : Vec3();
    // Depth is dropped so that the node stays in its parent's plane.
    Host().SetLocalPosition(Vec3(Vec2(Host().Parent() ? Host().Parent()->ToLocal(world) : world), 0));
}

}  // namespace engine::ui
