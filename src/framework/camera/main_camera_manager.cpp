/*
 * Passes camera requests on to the parts that `Start` finds on the rig, so `Start` has to run
 * first. Moving and following both write the rig's position, and enabling or disabling the follow
 * behaviour decides which one holds.
 */
#include "framework/camera/main_camera_manager.hpp"

#include "engine/tween/tween.hpp"

namespace Loomkit {

void MainCameraManager::Start(Node& rig) {
    _tf = rig;
    _follow = rig.Get<CameraFollowBehaviour>();
    _shaker = rig.GetInTree<CameraShakerBehaviour>();
    _mainCamera = _follow->Camera();
    _topUICameraObj = rig.Find("TopUICamera");
    SetGuideCameraActive(false);
}

void MainCameraManager::SetClearFlags(engine::ClearFlags flags) const {
    // Scenes ask for this right after a level load, which takes the rig away unless the new level keeps it.
    if (_mainCamera) _mainCamera->clear = flags;
}

void MainCameraManager::SetGuideCameraActive(bool isShow) const {
    if (_topUICameraObj) _topUICameraObj->SetActive(isShow);
}

void MainCameraManager::Shake(int count, float range, float frequency, int direction) const {
    if (_shaker) _shaker->Shake(count, range, frequency, direction);
}

void MainCameraManager::SetPosition(Vec2 position, float time) const {
    // Following stops first, or its `AfterFrame` would pull the rig back to the target during the
    // glide.
    SetTarget(false);
    engine::tween::MoveTo(*_tf, {position, 0}, {.time = time, .space = engine::tween::Space::Local});
}

void MainCameraManager::SetTarget(Ref<Node> target) const {
    // The rig jumps to the target before following is enabled, so no slide across the level is
    // seen.
    _follow->SetTarget(target);
    SetTarget(true);
}

}  // namespace Loomkit
