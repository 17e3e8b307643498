/*
 * Plays the effect of a changed counter in two halves: ValueChangeEffct swells the number and
 * slides the popped text in, and a timer then calls ValueChangeEffectEnd to undo both.
 */
#include "hud/core/floating/value_item.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/kit.hpp"

namespace nightreap {
namespace {

constexpr Color kGainColor = Color::Rgb(0x00ff00);
constexpr Color kLossColor = Color::Rgb(0xffeb04);
constexpr float kSwollenScale = 1.8f;
constexpr float kPopY = -22;
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(ValueItem);

void ValueItem::WhenCreated() {
    labValue->SetText(0);
    labPop->SetText(0);
}

void ValueItem::ValueChangeEffct(int value) {
    // A second change within the hold would otherwise be cut short by the end of the first.
    Cancel(&ValueItem::ValueChangeEffectEnd);
    const bool isGain = value > 0;
    labPop->SetText(fmt::format("{}{}", isGain ? "+" : "", value));
    // The current alpha is kept because the fades control it. Zero counts as a loss here: no sign,
    // and the loss colour.
    labPop->color = (isGain ? kGainColor : kLossColor).WithAlpha(labPop->color.a);

    const Vec3 pop = labPop->Host().LocalPosition();
    // Puts the text back level with the number, since the last pop left it at kPopY.
    ui::Place(labPop, pop.x, labValue->Host().LocalPosition().y, pop.z);
    ui::MoveTo(labPop, {pop.x, kPopY, pop.z}, kPopSeconds);
    ui::FadeTo(labPop, 1, kPopSeconds);
    ui::ScaleTo(labValue, kSwollenScale, kPopSeconds);
    // The swelling takes 0.2 seconds, so it stands at full size for 0.1 before the end begins.
    After(kHoldSeconds, &ValueItem::ValueChangeEffectEnd);
}

void ValueItem::ValueChangeEffectEnd() {
    ui::ScaleTo(labValue, 1, kPopSeconds);
    ui::FadeTo(labPop, 0, kFadeSeconds);
}

void ValueItem::Describe(engine::Fields& field) {
    field("icon", icon);
    field("labValue", labValue);
    field("labPop", labPop);
    field("btnAdd", btnAdd);
}

}  // namespace nightreap
