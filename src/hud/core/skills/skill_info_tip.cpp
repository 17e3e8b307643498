#include "hud/core/skills/skill_info_tip.hpp"

#include "game/base/records/skill_vo.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(SkillInfoTip);

void SkillInfoTip::SetData(const Shared<SkillVo>& skillVo) {
    labName->SetText(fmt::format("{} [ffffac]Lv{}[-]", skillVo->NameID, skillVo->level));
    labIntro->SetText(skillVo->GetDeatil(skillVo->levelVo()));
}

void SkillInfoTip::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labName", labName);
    field("labIntro", labIntro);
}

}  // namespace nightreap
