/*
 * Moves, shakes and zooms a camera. Following closes part of the remaining gap in each
 * `AfterFrame`. `Shake` only stores its settings, and `EachFrame` then plays them as timed offsets
 * in the node's local space. Zoom requests arrive through the shared
 * `CameraOrthographicSize::Handler`, which `WhenStarted` points at this component, so it has to
 * start before anyone calls `Run` or `RunTween`.
 */
#include "framework/camera/camera_behaviours.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"
#include "engine/tween/tween.hpp"

namespace Loomkit {
namespace {

using engine::Time;

constexpr float kFollowSpeed = 12;
constexpr float kSlowestShakeStep = 0.2f;
constexpr std::array kShakeCycle{1.0f, 0.0f, -1.0f, 0.0f};

}  // namespace

REGISTER_COMPONENT(CameraFollowBehaviour);
REGISTER_COMPONENT(CameraShakerBehaviour);
REGISTER_COMPONENT(CameraOrthographicSizeBehaciour);

void CameraFollowBehaviour::SetTarget(Ref<Node> target) {
    _target = target;
    if (_target) Host().SetPosition({Vec2(_target->Position()), 0});
}

void CameraFollowBehaviour::Describe(engine::Fields& field) { field("_camera", _camera); }

void CameraFollowBehaviour::AfterFrame() {
    if (!_target) return;
    // The step is a share of the remaining gap: a frame of 1/60 s closes 12/60 = 0.2 of it.
    Host().SetPosition(
        {engine::Lerp(Vec2(Host().Position()), Vec2(_target->Position()), Time::Delta() * kFollowSpeed), 0});
}

void CameraShakerBehaviour::Shake(int times, float range, float frequency, int direction) {
    _startTime = 0;
    _times = times;
    _curTimes = _curShake = 0;
    _dirVertical = direction == 0;
    _range = range;
    // The field holds seconds per step: a frequency of 2 gives 0.1 s, so 0.4 s a cycle.
    _frequency = kSlowestShakeStep / frequency;
    _shaking = true;
}

void CameraShakerBehaviour::EachFrame() {
    if (!_shaking || Time::Now() < _startTime + _frequency) return;
    // With one cycle and a range of 0.5 the offsets are 0.5, 0, -0.5, 0. The next due step ends
    // the shake at the local origin.
    if (_curTimes >= _times) {
        _shaking = false;
        return Host().SetLocalPosition({});
    }
    Host().SetLocalPosition((_dirVertical ? engine::kRight : engine::kUp) * _range * kShakeCycle[_curShake]);
    _startTime = Time::Now();
    if (++_curShake < std::ssize(kShakeCycle)) return;
    _curShake = 0;
    ++_curTimes;
}

void CameraOrthographicSizeBehaciour::WhenStarted() {
    using Self = CameraOrthographicSizeBehaciour;
    _camera = Get<engine::Camera>();
    CameraOrthographicSize::Handler::SetCallBack({this, &Self::SetOrthographicSize});
    CameraOrthographicSize::Handler::SetTweenCallBack({this, &Self::SetOrthographicSizeTween});
}

void CameraOrthographicSizeBehaciour::SetOrthographicSize(float size) {
    // A tween of 2 s begun at 10 drops direct sizes until 12, as both write the same field.
    if (Time::Now() >= _tweenTime) _camera->orthographicSize = size;
}

void CameraOrthographicSizeBehaciour::SetOrthographicSizeTween(float size, float time) {
    _tweenTime = Time::Now() + time;
    const auto apply = [this](float value) { _camera->orthographicSize = value; };
    engine::tween::Value(Host(), _camera->orthographicSize, size, {this, apply}, {.time = time});
}

}  // namespace Loomkit
