/*
 * Edits a label's text from the keyboard while focused. A click gives focus; from then on each
 * frame takes the typed keys, checks whether to let go, and updates the placeholder and caret. The
 * text lives in the label alone, so there is no second copy to keep in step.
 */
#include "engine/ui/touch/text_field.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/fields.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/touch/touches.hpp"
#include "engine/ui/widgets/label.hpp"

namespace engine::ui {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr char32_t kDelete = 0x7f;

}  // namespace

REGISTER_COMPONENT(TextField);

const std::string& TextField::value() const { return label->text(); }

void TextField::SetValue(std::string_view value) {
    label->SetText(value);
    ShowState();
}

void TextField::SetFocused(bool focused) {
    // A field that is not running can only lose focus. The next check lets text entry be switched
    // only on a real change.
    focused = focused && IsRunning();
    if (focused == focused_) return;
    focused_ = focused;
    Input::Instance().SetTextEntry(focused);
    if (!IsLeaving()) ShowState();
}

void TextField::Describe(Fields& field) {
    field("label", label);
    field("placeholder", placeholder);
    field("caret", caret);
    field("limit", limit);
    field("digitsOnly", digitsOnly);
}

void TextField::WhenCreated() {
    if (!label) label = Host().GetInTree<Label>(true);
    // Typed brackets must show as typed and not be read as colour tags.
    label->SetMarkup(false);
    ShowState();
}

void TextField::EachFrame() {
    if (focused_) {
        // Keys come first, so what was typed in the frame of the Enter still counts.
        TakeKeys();
        const Touch* touch = Input::Instance().FirstTouchIn(TouchPhase::Began);
        const bool touchedElsewhere = touch && HitAt(touch->position) != &Host();
        if (touchedElsewhere || Input::Instance().KeyWentDown(Key::Enter) || !IsShown(Host())) SetFocused(false);
    }
    ShowState();
}

void TextField::TakeKeys() {
    const Input& input = Input::Instance();
    std::u32string text = DecodeUtf8(value());
    if (input.KeyWentDown(Key::Backspace) && !text.empty()) text.pop_back();
    for (const char32_t typed : DecodeUtf8(input.typedText())) {
        const bool allowed = digitsOnly ? typed >= '0' && typed <= '9' : typed >= ' ' && typed != kDelete;
        // The length is tested with the new character added; one that would pass the limit is
        // dropped.
        if (allowed && TextLength(EncodeUtf8(text + typed)) <= limit) text += typed;
    }
    label->SetText(EncodeUtf8(text));
}

void TextField::ShowState() {
    if (placeholder) placeholder->SetActive(!focused_ && value().empty());
    if (!caret) return;
    // Shown for the first half of each period: at 3.2 seconds the remainder is 0.2 and the caret
    // shows, at 3.7 it does not.
    caret->SetActive(focused_ && std::fmod(Time::Unscaled(), kBlinkPeriod) < kBlinkPeriod / 2);
    if (focused_) caret->SetPosition(label->Host().ToWorld(Vec3(label->EndOfText(), 0)));
}

}  // namespace engine::ui
