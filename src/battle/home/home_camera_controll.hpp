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
    /// Lets the rig go as far as it takes to show that object whole, with the title that floats over it, on a screen of
    /// any shape.
    void KeepInReach(Ref<Node> object, Ref<Node> title = {});

    /// The ends of the room, or further where the screen is too narrow to show what lies there from them.
    float minX = 0;
    float maxX = 0;
    bool isDrag = false;

    /// Something that the rig must be able to show whole.
    struct Sight {
        Ref<Node> object;
        Ref<Node> title;
    };

private:
    void WhenCreated() override;
    void WhenEnabled() override { Attach(); }
    void WhenDisabled() override { Detach(); }
    void AfterFrame() override;

    void OnDragBegin() { mouseUp = false; }
    void OnDragMove(Vec2 delta);
    void OnDragEnd();

    /// Sets the ends for the screen as it is now.
    void Reach();

    Ref<engine::DragRecognizer> dragGestureRecognizer;
    Vec3 targetPosition{0};
    bool mouseUp = true;

    float roomMinX_ = 0;
    float roomMaxX_ = 0;
    std::vector<Sight> sights_;
    /// The screen that the ends were set for.
    Vec2 reachedFor_{0};
};

}  // namespace nightreap
