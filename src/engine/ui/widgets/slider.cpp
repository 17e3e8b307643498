/*
 * Clamps a progress value and passes it to the foreground sprite, once on creation and again
 * whenever it is set.
 */
#include "engine/ui/widgets/slider.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/widgets/sprite.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    value_ = value > 0 ? std::min(value, 1.f) : 0;
    if (foreground) foreground->SetFillAmount(value_);
}

void Slider::Describe(Fields& field) {
    field("foreground", foreground);
    field("value", value_);
}

}  // namespace engine::ui
