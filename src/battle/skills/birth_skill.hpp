#pragma once

#include "engine/scene/component.hpp"
#include "game/base/events.hpp"

namespace nightreap {

class CameraFollow;
class Character;

/// Holds and protects a monster while it rises from the ground, and flies the camera in front of a boss.
class BirthSkill final : public engine::Component {
public:
    /// Begins the birth; set the fields first.
    void OnStart();

    /// The length of the birth's animation.
    float aniTime = 0.8f;
    DaleteUnLockCharacter unLockEvent;

private:
    void BeginCloseUp();
    void EffCameraDelegate();
    void DoBirthAction();
    void EndBirth();
    void Stop();

    Ref<Character> owner;
    bool isShowCameraEffect = false;
    Ref<CameraFollow> mCameraFollow;
    Vec3 cameraVelocity;
    /// What the camera looks at, and from where.
    Vec3 targetPos;
    Vec3 wantedPosition;
};

}  // namespace nightreap
