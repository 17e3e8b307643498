/*
 * Carries close-up requests from any caller to the battle camera: CameraEffect holds the events,
 * and EffectCameraControll subscribes to them when it is created. Both kinds of show end in
 * CloseUp, which sets the follow's isShake and moves the camera; HideCamera clears the flag and
 * puts the time scale back to 1.
 */
#include "game/base/camera/camera_effect.hpp"

#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"

namespace nightreap {
namespace {

constexpr float kGlideSeconds = 0.3f;

// The comparisons are exact, so dir has to be one of the Direction constants; another value, such
// as 45, is treated as RIGHT.
Vec3 SideOf(const Node& target, float dir) {
    if (dir == Direction::FORWARD) return target.Forward();
    if (dir == Direction::BEHIND) return -target.Forward();
    return dir == Direction::LEFT ? -target.Right() : target.Right();
}

}  // namespace

void CameraEffect::Init() {
    effectShowEvent.Clear();
    effectHideEvent.Clear();
    simpleEffectEvent.Clear();
}

void CameraEffect::RunShowEffect(Ref<Node> target, bool first, float dir, bool lerp, Vec3 far, float scale) const {
    effectShowEvent(target, first, dir, lerp, far, scale);
}

void CameraEffect::RunSimpleEffect(Ref<Node> target, float scale, Vec3 far) const {
    // The scale and the distances change places between this method's parameters and the event's.
    simpleEffectEvent(target, far, scale);
}

void EffectCameraControll::WhenCreated() {
    CameraEffect& hub = CameraEffect::Instance();
    // Has to come before the subscriptions below, or it would drop them too. It also removes the
    // listeners of an earlier camera.
    hub.Init();
    hub.AddShowEffect({this, &EffectCameraControll::ShowCamera});
    hub.AddHideEffect({this, &EffectCameraControll::HideCamera});
    hub.AddSimpleEffect({this, &EffectCameraControll::ShowEffect});
    follow = Get<CameraFollow>();
}

void EffectCameraControll::ShowCamera(Ref<Node> target, bool first, float dir, bool lerp, Vec3 far, float timeScale) {
    if ((_isHide && !first) || !target) return;
    _isHide = false;
    CloseUp(*target, dir, far, timeScale, first && lerp);
}

void EffectCameraControll::ShowEffect(Ref<Node> target, Vec3 far, float timeScale) {
    if (target) CloseUp(*target, Direction::FORWARD, far, timeScale, true);
}

void EffectCameraControll::CloseUp(Node& target, float dir, Vec3 far, float timeScale, bool glide) {
    _target = target;
    _timeScale = timeScale;
    follow->isShake = true;
    const Vec3 side = SideOf(target, dir);
    const Vec3 before = Host().Position();
    // For a target at the origin facing +z, BEHIND with def45 gives the side (0, 0, -1) and the
    // camera position (0, 3, -4).
    Host().SetPosition(target.Position() + Vec3(far.x * side.x, far.y, far.z * side.z));
    // A jump ends here, so the time scale and the camera's rotation stay as they were; both change
    // only in MoveCameraOver.
    if (!glide) return;
    engine::tween::MoveFrom(Host(), before,
                            {.time = kGlideSeconds, .onComplete = {this, &EffectCameraControll::MoveCameraOver}});
}

void EffectCameraControll::MoveCameraOver() {
    engine::Time::SetScale(_timeScale);
    // The target may have gone during the glide; the time scale is applied even then.
    if (_target) Host().LookAt(_target->Position());
}

void EffectCameraControll::HideCamera() {
    follow->isShake = false;
    engine::Time::SetScale(1);
    _isHide = true;
}

}  // namespace nightreap
