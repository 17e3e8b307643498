/*
 * Writes each skill's icon and id into a button, and when the button is pressed gets the id from
 * it through ItemIdOfRow to open that skill's tip. skillInfoTip holds the open tip. Presses and
 * releases both go through CloseTip first, so one object has at most one tip open.
 */
#include "hud/items/tips/skill_buttons.hpp"

#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/skills/skill_info_tip.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

void SkillButtons::Show(const std::vector<Ref<Node>>& buttons, const std::vector<Shared<SkillVo>>& skills) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // With three buttons and one skill, the last two get a null picture, empty text and no
        // handler, which clears what an earlier item left there.
        const Shared<SkillVo> skill = i < skills.size() ? skills[i] : nullptr;
        ui::SetPicture(buttons[i], "icon", skill ? ResourcesManager::Instance().LoadSkillIcon(skill->Icon) : nullptr);
        ui::SetText(buttons[i], "labID", skill ? engine::ToText(skill->Id) : "");
        ui::OnPress(buttons[i], skill ? ui::PressHandler(this, &SkillButtons::OnSkillPress) : nullptr);
    }
}

void SkillButtons::OnSkillPress(Ref<Node> button, bool pressed) {
    CloseTip();
    if (!pressed) return;
    const int id = ItemIdOfRow(button);
    // A trial gun has skills that the player has not learned.
    Shared<SkillVo> skill = SkillManager::Instance().GetPlayerSkillById(id);
    if (!skill) skill = SkillManager::Instance().GetSkillVOByTypeId(id);
    const Ref<SkillInfoTip> tip = BaseWindow::ShowWindow<SkillInfoTip>("SkillInfoTip");
    skillInfoTip = tip;
    tip->SetData(skill);
    ui::BringForward(tip);
    tip->ShowOnTop();
    if (tipPosition_) tip->Host().SetLocalPosition(*tipPosition_);
}

void SkillButtons::CloseTip() {
    // The member is emptied before the tip closes, so a second call finds nothing to close.
    if (const Ref<BaseWindow> tip = std::exchange(skillInfoTip, nullptr)) tip->Close();
}

}  // namespace nightreap
