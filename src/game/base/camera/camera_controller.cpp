/*
 * Follows its owner with the main camera, driven by the owner's update event once Initialize has
 * subscribed. The first update that finds a main camera also measures the limits; they are
 * measured again only if that camera reference becomes empty.
 */
#include "game/base/camera/camera_controller.hpp"

#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

constexpr float kPitchDegrees = 45;

/// The upper limit wins in a scene that is smaller than the view.
float Limit(float value, float low, float high) { return value >= high ? high : std::max(value, low); }

}  // namespace

CameraController::CameraController(Character& owner) : ower(owner) {}

void CameraController::Initialize() { ower->OnUpdateDelegate.Add(this, &CameraController::OnUpdate); }

void CameraController::OnUpdate() {
    if (!mainCamera) {
        mainCamera = engine::Camera::Main();
        if (!mainCamera) return;
        mainCamera->Host().SetPosition(WantedPosition());
        MeasureLimits();
    }
    const Vec3 wanted = WantedPosition();
    Node& camera = mainCamera->Host();
    // The limits are two-dimensional, so their y holds the bound for z. Height is not limited.
    camera.SetPosition({Limit(wanted.x, minPos.x, maxPos.x), wanted.y, Limit(wanted.z, minPos.y, maxPos.y)});
    camera.SetEulerAngles({kPitchDegrees, 0, 0});
}

// Equal steps up and back match the 45-degree pitch and keep the owner centred while no limit
// applies: an owner at (3, 0, 5) gives (3, 10, -5).
Vec3 CameraController::WantedPosition() const { return ower->Host().Position() + Vec3(0, cameraOffset, -cameraOffset); }

void CameraController::MeasureLimits() {
    const engine::Bounds bounds = CurrentScene()->GetSenceBounds();
    const Vec3 centre = mainCamera->ScreenToWorld(Vec3(engine::ScreenSize() / 2.f, 0));
    const Vec3 reach = glm::abs(centre - mainCamera->ScreenToWorld({}));
    minPos = {reach.x, reach.z};
    maxPos = {bounds.max.x - reach.x, bounds.max.z - reach.z};
    if (!mainCamera->orthographic) return;
    // With bounds from 0 to 100 in z and a reach of 4, z may run from 0 + 4 - 5 = -1 to 100 - 4 -
    // 20 = 76.
    minPos += Vec2(bounds.min.x, bounds.min.z - cameraOffset / 2);
    maxPos.y -= 2 * cameraOffset;
}

}  // namespace nightreap
