#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace engine {
class DragRecognizer;
}

namespace nightreap {

/// The rig that the home camera follows. A drag slides it along the room and a little past its ends, from where it
/// springs back.
class HomeCameraControll final : public engine::Component {
public:
    /// From now on drags move the rig; they no longer do.
    void Attach();
    void Detach();
    /// Jumps as near to that x as the room allows.
    void JumpTo(float x);
    /// The point under a screen point that is as deep in the room as the rig.
    Vec3 GetWorldPos(Vec2 screenPos) const;

    float minX = 0;
    float maxX = 0;
    bool isDrag = false;

private:
    void WhenCreated() override;
    void WhenEnabled() override { Attach(); }
    void WhenDisabled() override { Detach(); }
    void AfterFrame() override;

    void OnDragBegin() { mouseUp = false; }
    void OnDragMove(Vec2 delta);
    void OnDragEnd();

    Ref<engine::DragRecognizer> dragGestureRecognizer;
    Vec3 targetPosition{0};
    bool mouseUp = true;
};

}  // namespace nightreap
