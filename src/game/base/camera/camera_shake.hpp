#pragma once

#include "engine/core/single.hpp"
#include "game/base/camera/camera_follow.hpp"

namespace nightreap {

/// The axes of a shake.
struct XYZ {
    static constexpr int X = 1;
    static constexpr int Y = 2;
    static constexpr int Z = 3;
};

/// Jolts the camera to and fro along one axis, while its follow stands still.
class CameraShake final : public engine::Component {
public:
    void SetFollow(Ref<CameraFollow> follow) { _follow = follow; }
    /// Makes `count` - 1 jolts of `sk` units along the axis `mod`, `cd` seconds apart. A count below 1 goes on until
    /// `Stop`.
    void Play(int count, int mod, float sk, float cd);
    /// Puts the camera back where the shake began.
    void Stop();
    bool isplaying() const { return _isplaying; }

private:
    void WhenCreated() override { SetEnabled(false); }
    void WhenDestroyed() override { LeavePump(); }

    void Step();
    void LeavePump();

    Ref<CameraFollow> _follow;
    float _shake = 0.3f;
    float _cd = 0.1f;
    int _shakeCount = -1;
    int _dir = XYZ::Y;
    Vec3 _currentPosition;
    Vec3 _runPos;
    float _startTime = 0;
    bool _isplaying = false;
};

/// Where skills ask for a shake of the battle camera.
class CameraShakeManager : public engine::Single<CameraShakeManager> {
public:
    void SetCamera(Node& trans);
    /// A skill's shake replaces a running one; one with a `skillId` of 0 gives way to it.
    void Play(int count, int mod, float sk, float cd, int skillId);

private:
    Ref<CameraShake> shake;
};

}  // namespace nightreap
