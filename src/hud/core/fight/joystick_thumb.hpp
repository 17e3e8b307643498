#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The knob of a stick. While it is held it follows its finger within a circle.
class JoystickThumb final : public engine::Component {
public:
    void OnPress(bool pressed);
    void WhenPressed(bool down) override { OnPress(down); }

    void Describe(engine::Fields& field) override;

    /// How far it is pushed, as a share of `radius`; zero while released.
    Vec2 position;
    bool mPressed = false;
    bool canMove = true;
    float radius = 2;
    /// Its tint while it is held.
    Color ThumbColor = Color::Rgb(0xff6d0f);
    Event<bool> OnJoystickPressDelegateEvent;

private:
    void WhenStarted() override;
    void EachFrame() override;

    Ref<ui::Sprite> thumbSprite;
    Vec3 center;
    int currentTouchID = 0;
};

}  // namespace nightreap
