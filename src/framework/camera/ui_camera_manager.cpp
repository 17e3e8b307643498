/*
 * Converts points for the UI camera held since `Init`. `WorldToUIPoint` passes through the main
 * camera's screen, while `WorldToUIPointCenter` takes a screen point and ends in canvas units.
 */
#include "framework/camera/ui_camera_manager.hpp"

#include "framework/camera/main_camera_manager.hpp"

namespace Loomkit {

void UICameraManager::Init(Ref<engine::Camera> uiCamera, Node& canvas) {
    _uiCamera = uiCamera;
    _canvasTF = canvas;
    _raycaster = canvas.Get<engine::canvas::Raycaster>();
}

Vec2 UICameraManager::WorldToUIPoint(Vec3 position) const {
    return _uiCamera->ScreenToWorld(MainCameraManager::Instance().WorldToScreenPoint(position));
}

Vec2 UICameraManager::WorldToUIPointCenter(Vec3 position) const {
    return _canvasTF->ToLocal(_uiCamera->ScreenToWorld(position));
}

}  // namespace Loomkit
