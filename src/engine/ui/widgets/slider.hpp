#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

class Sprite;

/// A progress bar: fills its foreground sprite by its value.
class Slider final : public Component {
public:
    Ref<Sprite> foreground;

    /// Kept within 0..1; what is not a number counts as 0.
    float value() const { return value_; }
    void SetValue(float value);

    void Describe(Fields& field) override;

private:
    void WhenCreated() override { SetValue(value_); }

    float value_ = 1;
};

}  // namespace engine::ui
