#pragma once

#include "engine/render/camera.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Draws the camera rig after a target, in the plane z = 0.
class CameraFollowBehaviour final : public engine::Component {
public:
    Ref<engine::Camera> Camera() const { return _camera; }
    /// Jumps to the target at once.
    void SetTarget(Ref<Node> target);

    void Describe(engine::Fields& field) override;

private:
    void AfterFrame() override;

    Ref<engine::Camera> _camera;
    Ref<Node> _target;
};

/// Jolts its node to one side and the other.
class CameraShakerBehaviour final : public engine::Component {
public:
    /// Direction 0 is along x, any other along y. A cycle is four steps of 0.2 / `frequency` seconds.
    void Shake(int times, float range, float frequency, int direction);

private:
    void EachFrame() override;

    float _range = 0;
    float _frequency = 0;
    float _startTime = 0;
    int _times = 0;
    int _curTimes = 0;
    int _curShake = 0;
    bool _shaking = false;
    /// True for a shake along x.
    bool _dirVertical = false;
};

/// Lets anyone zoom its camera, through `CameraOrthographicSize::Handler`. The last one to start is served.
class CameraOrthographicSizeBehaciour final : public engine::Component {
private:
    void WhenStarted() override;
    /// Ignored while a tween runs.
    void SetOrthographicSize(float size);
    void SetOrthographicSizeTween(float size, float time);

    float _tweenTime = 0;
    Ref<engine::Camera> _camera;
};

namespace CameraOrthographicSize {

class Handler final : public Singleton<Handler> {
public:
    static void SetCallBack(engine::Handler<float> action) { Instance()._callBack = std::move(action); }
    static void SetTweenCallBack(engine::Handler<float, float> action) {
        Instance()._callBackTween = std::move(action);
    }
    static void Run(float size) { Instance()._callBack(size); }
    static void RunTween(float size, float time) { Instance()._callBackTween(size, time); }

private:
    engine::Handler<float> _callBack;
    engine::Handler<float, float> _callBackTween;
};

}  // namespace CameraOrthographicSize
}  // namespace Loomkit
