/*
 * Switches a button's enabled state, its "Background" sprite and the caption's gradient by one
 * flag, so that the look always matches what the button does. The caption is passed separately, so
 * it need not be a child of the button.
 */
#include "hud/core/habits/gilt_button.hpp"

#include "engine/ui/kit.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {
namespace {

constexpr Color kGoldTop = Color::Rgb(0xFBEF7C);
constexpr Color kGoldBottom = Color::Rgb(0xBF5C00);
constexpr Color kGreyTop = Color::Rgb(0xDDDFE2);
constexpr Color kGreyBottom = Color::Rgb(0x6D6D6D);

}  // namespace

void ShowButtonLit(ui::AnyNode button, ui::AnyNode caption, bool isLit) {
    ui::At<ui::Button>(button).SetEnabled(isLit);
    ui::SetSprite(button, "Background", isLit ? "bt01" : "hsanniu01");
    ui::At<ui::Label>(caption).SetGradient(isLit ? kGoldTop : kGreyTop, isLit ? kGoldBottom : kGreyBottom);
}

}  // namespace nightreap
