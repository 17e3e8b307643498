#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

using DelegateEffCamera = Handler<>;

/// Keeps the camera at a fixed offset from its target, looking at it. It does not follow the target up and down.
class CameraFollow final : public engine::Component {
public:
    /// Jumps to the offset from that node, and fixes the height to follow at.
    void SetPosition(Node& tr);
    /// Changes the offset; the camera glides there.
    void SetPosition(Vec3 pos);
    /// Calls the delegate each frame in place of following.
    void DoEffect(DelegateEffCamera delegate) { EffCameraDelegate = std::move(delegate); }
    void EndEffect() { EffCameraDelegate = nullptr; }

    void Describe(engine::Fields& field) override;

    Ref<Node> target;
    float distanceX = 7;
    float distanceZ = 7;
    float height = 9;
    /// How far above the target's feet the camera looks.
    float lookAtOffset = 0;
    /// Turns gradually toward the target's feet, instead of staring at the look point.
    bool smoothRotation = true;
    float rotationDamping = 7;
    /// Sticks to the offset, instead of trailing behind.
    bool staticOffset = false;
    /// A shake or a close-up has the camera.
    bool isShake = false;
    DelegateEffCamera EffCameraDelegate;

private:
    void EachFrame() override;

    Vec3 Offset() const { return {distanceX, height, distanceZ}; }
    void Turn(Vec3 lookPosition);

    Vec3 cameraVelocity;
    float staticY = 0;
};

}  // namespace nightreap
