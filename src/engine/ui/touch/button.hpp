#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

/// Darkens widgets while its node is pressed. Disabled (`SetEnabled(false)`) it is dimmed, and its node gets no press
/// and no click, though it still takes the touch.
class Button final : public Component {
public:
    /// The widgets on and below this node are tinted; when not set, those of the button's own node.
    void SetTintTarget(Ref<Node> target);
    /// Off, the button looks the same in every state.
    void SetTinting(bool tinting);

    void WhenPressed(bool down) override;
    void Describe(Fields& field) override;

private:
    void WhenCreated() override { ShowState(); }
    void WhenEnabled() override { ShowState(); }
    void WhenDisabled() override;

    void ShowState();
    void Tint(Color tint) const;

    Ref<Node> tintTarget_;
    Color pressedColor_{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 1};
    bool tinting_ = true;
    bool pressed_ = false;
};

}  // namespace engine::ui
