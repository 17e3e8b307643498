#pragma once

#include "engine/core/single.hpp"
#include "game/base/camera/camera_follow.hpp"

namespace nightreap {

/// The side of its target from which a close-up looks, in degrees.
struct Direction {
    static constexpr float FORWARD = 0;
    static constexpr float RIGHT = 90;
    static constexpr float BEHIND = 180;
    static constexpr float LEFT = 270;
};

/// Called with the target, `first`, the side, `lerp`, the distances and the time scale.
using DelegateShowEffCamera = Handler<Ref<Node>, bool, float, bool, Vec3, float>;
using DelegateHideEffCamera = Handler<>;
/// Called with the target, the distances and the time scale.
using DelegateShowEffect = Handler<Ref<Node>, Vec3, float>;

/// The hub through which anyone can ask the battle camera for a close-up.
class CameraEffect : public engine::Single<CameraEffect> {
public:
    static inline const Vec3 defSimp{2, 4, 3};
    static inline const Vec3 def45{4, 3, 4};

    /// Drops all listeners.
    void Init();
    void AddShowEffect(const DelegateShowEffCamera& listener) { effectShowEvent.Add(listener); }
    void RemoveShowEffect(const DelegateShowEffCamera& listener) { effectShowEvent.Remove(listener); }
    void AddHideEffect(const DelegateHideEffCamera& listener) { effectHideEvent.Add(listener); }
    void RemoveHideEffect(const DelegateHideEffCamera& listener) { effectHideEvent.Remove(listener); }
    void AddSimpleEffect(const DelegateShowEffect& listener) { simpleEffectEvent.Add(listener); }
    void RemoveSimpleEffect(const DelegateShowEffect& listener) { simpleEffectEvent.Remove(listener); }

    void RunShowEffect(Ref<Node> target, bool first = true, float dir = Direction::BEHIND, bool lerp = false,
                       Vec3 far = def45, float scale = 1) const;
    void RunHideEffect() const { effectHideEvent(); }
    void RunSimpleEffect(Ref<Node> target, float scale = 0.5f, Vec3 far = defSimp) const;

private:
    Event<Ref<Node>, bool, float, bool, Vec3, float> effectShowEvent;
    Event<> effectHideEvent;
    Event<Ref<Node>, Vec3, float> simpleEffectEvent;
};

/// Takes the battle camera to a close-up of a target, and hands it back to its follow.
class EffectCameraControll final : public engine::Component {
public:
    /// With `first` and `lerp` the camera glides there and time then runs at `timeScale`; otherwise it jumps. After
    /// `HideCamera` only a `first` call counts.
    void ShowCamera(Ref<Node> target, bool first, float dir, bool lerp, Vec3 far, float timeScale);
    /// Glides in front of the target.
    void ShowEffect(Ref<Node> target, Vec3 far, float timeScale);
    void MoveCameraOver();
    void HideCamera();

private:
    void WhenCreated() override;

    void CloseUp(Node& target, float dir, Vec3 far, float timeScale, bool glide);

    Ref<CameraFollow> follow;
    Ref<Node> _target;
    float _timeScale = 0;
    bool _isHide = false;
};

}  // namespace nightreap
