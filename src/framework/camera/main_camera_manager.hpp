#pragma once

#include "framework/camera/camera_behaviours.hpp"

namespace Loomkit {

/// Drives the main camera rig of the first scene.
class MainCameraManager final : public Singleton<MainCameraManager> {
public:
    /// The rig needs a follow behaviour; a shaker and a child "TopUICamera" are optional.
    void Start(Node& rig);

    Ref<engine::Camera> MainCamera() const { return _mainCamera; }
    Vec3 CameraPosition() const { return _tf->LocalPosition(); }
    Vec3 WorldToScreenPoint(Vec3 position) const { return _mainCamera->WorldToScreen(position); }

    void SetClearFlags(engine::ClearFlags flags) const;
    void SetGuideCameraActive(bool isShow) const;
    void Shake(int count, float range, float frequency, int direction) const;

    void SetPosition(Vec2 position) const { _tf->SetLocalPosition({position, 0}); }
    /// Stops following, and glides there.
    void SetPosition(Vec2 position, float time) const;
    void SetTarget(bool isFollow) const { _follow->SetEnabled(isFollow); }
    void SetTarget(Ref<Node> target) const;

private:
    Ref<engine::Camera> _mainCamera;
    Ref<Node> _topUICameraObj;
    Ref<Node> _tf;
    Ref<CameraFollowBehaviour> _follow;
    Ref<CameraShakerBehaviour> _shaker;
};

}  // namespace Loomkit
