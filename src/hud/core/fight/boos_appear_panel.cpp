/*
 * Plays a boss's entrance as a chain of timed calls. Two seconds after Play the ring shrinks from
 * three times its size, then the line fills in small steps, and the full line brings in the name.
 * WhenStarted hides all three parts until their turn comes.
 */
#include "hud/core/fight/boos_appear_panel.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kWaitSeconds = 2;
constexpr float kRingSeconds = 0.2f;
constexpr float kLineStepSeconds = 0.01f;
constexpr float kNameSeconds = 0.1f;
constexpr int kLineLength = 300;

}  // namespace

REGISTER_COMPONENT(BoosAppearPanel);

void BoosAppearPanel::WhenStarted() {
    ui::Place(*this, 1, 100, 1);
    ui::Show(line, false);
    ui::Show(round, false);
    ui::Show(nameLab, false);
}

void BoosAppearPanel::Play(std::string bossName) {
    _bossName = std::move(bossName);
    After(kWaitSeconds, &BoosAppearPanel::BossAppear);
}

void BoosAppearPanel::BossAppear() {
    ui::Show(round);
    nameLab->SetText(_bossName);
    round->SetLocalScale({3, 3, 1});
    ui::ScaleTo(round, 1, kRingSeconds);
    After(kRingSeconds, &BoosAppearPanel::ShowLine);
}

void BoosAppearPanel::ShowLine() {
    Repeat(0, kLineStepSeconds, &BoosAppearPanel::LineMove);
    line->SetFillAmount(0);
    ui::Show(line);
}

void BoosAppearPanel::LineMove() {
    // The first step draws an empty line, as times is raised after its use. At a speed of 10 the
    // lengths run 0, 10, 20 and so on, and the 31st call reaches 300.
    const int len = speed * times++;
    line->SetFillAmount(static_cast<float>(len) / kLineLength);
    if (len < kLineLength) return;
    Cancel(&BoosAppearPanel::LineMove);
    ui::SetAlpha(nameLab, 0);
    ui::FadeTo(nameLab, 1, kNameSeconds);
    ui::Show(nameLab);
}

void BoosAppearPanel::Describe(engine::Fields& field) {
    field("round", round);
    field("line", line);
    field("nameLab", nameLab);
    field("speed", speed);
}

}  // namespace nightreap
