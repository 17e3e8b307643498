#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/render/camera.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Knows the canvas and the camera that draws it.
class UICameraManager final : public Singleton<UICameraManager> {
public:
    void Init(Ref<engine::Camera> uiCamera, Node& canvas);

    Ref<engine::Camera> UICamera() const { return _uiCamera; }
    Ref<engine::canvas::Raycaster> UIGraphicRaycaster() const { return _raycaster; }

    /// Where the UI camera sees what the main camera sees at that world position.
    Vec2 WorldToUIPoint(Vec3 position) const;
    /// A screen point in the canvas's own units.
    Vec2 WorldToUIPointCenter(Vec3 position) const;

private:
    Ref<engine::Camera> _uiCamera;
    Ref<Node> _canvasTF;
    Ref<engine::canvas::Raycaster> _raycaster;
};

}  // namespace Loomkit
