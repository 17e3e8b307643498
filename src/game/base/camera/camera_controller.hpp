#pragma once

#include "engine/vocabulary.hpp"

namespace engine {
class Camera;
}

namespace nightreap {

class Character;

/// A plain follow for the main camera that keeps its view inside the scene's bounds.
class CameraController : public engine::Object {
public:
    explicit CameraController(Character& owner);

    virtual void Initialize();
    virtual void OnUpdate();

private:
    static constexpr float cameraOffset = 10;

    Vec3 WantedPosition() const;
    void MeasureLimits();

    Ref<Character> ower;
    Ref<engine::Camera> mainCamera;
    /// In x and z.
    Vec2 minPos;
    Vec2 maxPos;
};

}  // namespace nightreap
