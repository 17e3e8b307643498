/*
 * Feeds Input a touch while listed keys are held. FollowKeys presses it at the node's place, then
 * drags it on later calls. Lift ends it when the keys go up, text entry starts or the component is
 * disabled.
 */
#include "engine/input/key_finger.hpp"

#include <algorithm>

#include "engine/display/display.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen_place.hpp"
#include "engine/scene/fields.hpp"

namespace engine {
namespace {

bool AnyDown(const std::vector<Key>& keys) {
    const Input& input = Input::Instance();
    return !input.IsTextEntry() && std::ranges::any_of(keys, [&](Key key) { return input.IsKeyDown(key); });
}

}  // namespace

REGISTER_COMPONENT(KeyFinger);

void KeyFinger::Describe(Fields& field) {
    field("keys", keys);
    field("up", up);
    field("down", down);
    field("left", left);
    field("right", right);
    field("reach", reach);
}

void KeyFinger::WhenEnabled() { Input::Instance().keysUpdated.Add(this, &KeyFinger::FollowKeys); }

void KeyFinger::WhenDisabled() {
    Input::Instance().keysUpdated.RemoveAllOf(*this);
    Lift();
}

void KeyFinger::FollowKeys() {
    const bool held = AnyDown(keys) || AnyDown(up) || AnyDown(down) || AnyDown(left) || AnyDown(right);
    if (!held) return Lift();

    Input& input = Input::Instance();
    if (touchId_) {
        const Vec2 direction(AnyDown(right) - AnyDown(left), AnyDown(up) - AnyDown(down));
        // Measured from where the press landed, so a held direction stays put instead of drifting:
        // at 0.15, 150 pixels on a screen 1000 high.
        input.MoveTouch(*touchId_, origin_ + Normalized(direction) * reach * ScreenSize().y);
    } else if (const auto place = ScreenPlaceOf(Host())) {
        // Without a place no touch starts, and the next call tries again.
        origin_ = *place;
        touchId_ = input.NewTouchId();
        input.PressTouch(*touchId_, origin_);
    }
}

void KeyFinger::Lift() {
    if (touchId_) Input::Instance().ReleaseTouch(*touchId_);
    touchId_.reset();
}

}  // namespace engine
