/*
 * Fills one row of the skill list from a skill record and fades its highlight in and out. SetData
 * keeps the record that it draws; ReFresh uses that record's Id to fetch the one the manager holds
 * now and draws it through SetData again. A row must therefore have been given a skill before it
 * is refreshed.
 */
#include "hud/core/skills/skill_list_item.hpp"

#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr Color kActiveColor{1, 0, 0};
constexpr Color kPassiveColor{0, 0, 1};
constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(SkillListItem);

void SkillListItem::SetData(Shared<SkillVo> vo) {
    skillVo = std::move(vo);
    const bool isActive = skillVo->ActType == 1;
    texeIcon->SetTexture(ResourcesManager::Instance().LoadSkillIcon(skillVo->Icon));
    labName->SetText(skillVo->NameID);
    SetCaption(labType, isActive ? "SKILL_TYPE1" : "SKILL_TYPE2");
    labType->color = isActive ? kActiveColor : kPassiveColor;
    labLevel->SetText(fmt::format("Lv{}", skillVo->level));
    labEquip->SetText(skillVo->status == 1 ? TextOf("SKILL_EQUIP") : "");
    ui::Show(spNotice, NoticeManager::Instance().CheckSkillUpGrade(skillVo->Id));
}

void SkillListItem::ReFresh() {
    // A skill that the manager no longer returns leaves the row as it was last drawn, since
    // SetData reads through the pointer without a check.
    if (const Shared<SkillVo> skill = SkillManager::Instance().GetPlayerSkillById(skillVo->Id)) SetData(skill);
}

void SkillListItem::OnSelect(bool isSelect) {
    ui::FadeTo(selectbg, isSelect ? 1 : 0, isSelect ? kFadeInSeconds : kFadeOutSeconds);
}

void SkillListItem::Describe(engine::Fields& field) {
    field("labName", labName);
    field("labLevel", labLevel);
    field("labEquip", labEquip);
    field("labType", labType);
    field("texeIcon", texeIcon);
    field("spNotice", spNotice);
    field("selectbg", selectbg);
}

}  // namespace nightreap
