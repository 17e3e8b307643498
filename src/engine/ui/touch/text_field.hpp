#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine::ui {

class Label;

/// Takes typed text from a click on it until Enter or a touch elsewhere. Its value is its label's text.
class TextField final : public Component {
public:
    Ref<Label> label;
    /// Shown while the field is empty and idle.
    Ref<Node> placeholder;
    /// Blinks at the end of the text during typing.
    Ref<Node> caret;
    /// The most characters that can be typed.
    int limit = 100;
    bool digitsOnly = false;

    const std::string& value() const;
    void SetValue(std::string_view value);

    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    void WhenClicked() override { SetFocused(true); }
    void Describe(Fields& field) override;

private:
    void WhenCreated() override;
    void WhenDisabled() override { SetFocused(false); }
    void EachFrame() override;

    void TakeKeys();
    void ShowState();

    bool focused_ = false;
};

}  // namespace engine::ui
