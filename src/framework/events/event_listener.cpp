/*
 * Turns presses, drags and clicks on an element into its handlers, passing the element's node to
 * each. Touch input enters through `WhenPressed` and `WhenDragged`, which also track whether the
 * finger is inside.
 */
#include "framework/events/event_listener.hpp"

#include "engine/core/single.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/touch/touches.hpp"

namespace Loomkit {
namespace {

// One handler shared by all listeners; it runs after the element's own `OnClick`, and not for
// right clicks.
struct SharedClick : engine::Single<SharedClick> {
    EventListener::CallBack afterClick;
};

}  // namespace

REGISTER_COMPONENT(EventListener);

EventListener::CallBack& EventListener::OnAfterClick() { return SharedClick::Instance().afterClick; }

void EventListener::OnPointerExit() { OnExit(Host()); }

void EventListener::OnPointerDown(PointerButton button) {
    if (button != PointerButton::Right) OnDown(Host());
}

void EventListener::OnPointerUp(PointerButton button) {
    if (button != PointerButton::Right) OnUp(Host());
}

void EventListener::OnPointerClick(PointerButton button) {
    if (button == PointerButton::Right) return OnRightClick(Host());
    OnClick(Host());
    OnAfterClick()(Host());
}

void EventListener::WhenPressed(bool down) {
    down ? OnPointerDown(PointerButton::Left) : OnPointerUp(PointerButton::Left);
    // A lifted finger has left the element too.
    SetPointerInside(down);
}

void EventListener::WhenDragged(engine::Vec2) {
    if (const auto finger = engine::ui::CurrentFinger())
        SetPointerInside(engine::ui::HitAt(finger->position) == &Host());
}

void EventListener::SetPointerInside(bool inside) {
    // Exit fires only on the change from inside to outside, so lifting a finger that was already
    // dragged off does not report it again.
    if (std::exchange(pointerInside_, inside) && !inside) OnPointerExit();
}

}  // namespace Loomkit
