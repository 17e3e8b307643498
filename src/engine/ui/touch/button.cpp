/*
 * Shows a button's state by tinting widgets. Each change of state ends in ShowState, which picks
 * one colour, and Tint then spreads it over the target's tree. An enabled button that is not
 * pressed gives the default colour.
 */
#include "engine/ui/touch/button.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Button);

void Button::SetTintTarget(Ref<Node> target) {
    // The old target is cleared first, or its widgets would keep the last tint.
    Tint({});
    tintTarget_ = target;
    ShowState();
}

void Button::SetTinting(bool tinting) {
    tinting_ = tinting;
    ShowState();
}

void Button::WhenPressed(bool down) {
    pressed_ = down;
    ShowState();
}

void Button::Describe(Fields& field) {
    field("tintTarget", tintTarget_);
    field("pressedColor", pressedColor_);
    field("disabledColor", disabledColor_);
    field("tinting", tinting_);
}

void Button::WhenDisabled() {
    // Forgotten here, so that a button enabled again does not come back looking pressed.
    pressed_ = false;
    if (!IsLeaving()) ShowState();
}

void Button::ShowState() {
    Tint(!tinting_ ? Color{} : !IsEnabled() ? disabledColor_ : pressed_ ? pressedColor_ : Color{});
}

void Button::Tint(Color tint) const {
    const Node& target = tintTarget_ ? *tintTarget_ : Host();
    for (const Ref<Widget>& widget : target.GetAllInTree<Widget>(true)) {
        // A button inside a row that is a button too keeps its own state.
        const Ref<Button> nearest = widget->Host().GetInParents<Button>();
        if (!nearest || nearest == this || !nearest->Host().IsWithin(target)) widget->tint = tint;
    }
}

}  // namespace engine::ui
