/*
 * Turns the drag of one finger into a direction. OnPress notes the finger and the centre,
 * EachFrame keeps the knob within its circle and updates position, and a release resets both.
 */
#include "hud/core/fight/joystick_thumb.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(JoystickThumb);

void JoystickThumb::WhenStarted() {
    if (engine::Camera::Main()) thumbSprite = Get<ui::Sprite>();
}

void JoystickThumb::OnPress(bool pressed) {
    if (!thumbSprite || !IsRunning()) return;
    mPressed = pressed;
    thumbSprite->color = pressed ? ThumbColor : Color();
    if (pressed) {
        // Taken anew at each press, so whoever moves the knob must do so before the call.
        center = Host().LocalPosition();
        if (const auto finger = ui::CurrentFinger()) currentTouchID = finger->id;
    } else {
        Host().SetLocalPosition(center);
        position = {};
    }
    // Raised last, so that listeners already find position at zero on a release.
    OnJoystickPressDelegateEvent(pressed);
}

void JoystickThumb::EachFrame() {
    const auto finger = mPressed && canMove ? ui::FingerById(currentTouchID) : std::nullopt;
    if (!finger) return;
    Node& thumb = Host();
    thumb.SetPosition(ui::WorldPointAt(thumb, finger->position));
    Vec2 offset = thumb.LocalPosition() - center;
    // A finger that has not moved is off the middle only by rounding, which must not count as a direction.
    if (glm::length(offset) < 0.5f) offset = {};
    // With a radius of 2, an offset of (3, 4) has length 5 and shrinks to (1.2, 1.6), which makes
    // position (0.6, 0.8).
    if (glm::length(offset) > radius) offset = engine::Normalized(offset) * radius;
    thumb.SetLocalPosition(center + Vec3(offset, 0));
    position = offset / radius;
}

void JoystickThumb::Describe(engine::Fields& field) { field("radius", radius); }

}  // namespace nightreap
