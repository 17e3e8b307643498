/*
 * Shows the hit points of its owner anew each frame, as a label and as the width of a sprite.
 * Without an owner or a record the last picture stays.
 */
#include "hud/core/fight/health_bar_window.hpp"

#include "game/base/character/character.hpp"
#include "hud/core/fight/health.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kFullWidth = 190;

}  // namespace

REGISTER_COMPONENT(HealthBarWindow);

void HealthBarWindow::OnAwake() {
    foreground_ = ui::At<ui::Sprite>(*this, "Panel/HealthBar/Foreground");
    label_ = ui::At<ui::Label>(*this, "Panel/HealthBar/Label");
}

void HealthBarWindow::EachFrame() {
    const Shared<LiveThingVo> record = owner ? owner->DataVo() : nullptr;
    if (!record) return;
    label_->SetText(HealthText(*record, "/"));
    // Cut to whole units: 50 of 300 hit points give 31.67, so 31. With 1 of 300 the result is 0,
    // and the bar is hidden while the label still reads 1.
    const float width = std::trunc(HealthShare(*record) * kFullWidth);
    // A sprite of no width would take its natural one.
    ui::Show(foreground_, width > 0);
    if (width > 0) foreground_->SetWidth(width);
}

}  // namespace nightreap
