/*
 * Shows a skill's name for 1.5 seconds, then fades the window and closes it after another 0.2.
 */
#include "hud/core/fight/skill_name_tips.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kShownSeconds = 1.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(SkillNameTips);

void SkillNameTips::OnStart() { After(kShownSeconds, &SkillNameTips::over); }

void SkillNameTips::SkillName(const std::string& name) { skillTxt->SetText(name); }

void SkillNameTips::over() {
    ui::FadeTo(*this, 0.1f, kFadeSeconds);
    // The same length as the fade, so the window closes just as the fade ends, at an alpha of 0.1.
    After(kFadeSeconds, &BaseWindow::HideClose);
}

void SkillNameTips::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("skillTxt", skillTxt);
}

}  // namespace nightreap
