/*
 * Fills the detail side of the skill window: the present and next level of the selected skill, the
 * prices of upgrading it and the place of the buttons. ShowDetail leads the way and fetches the
 * record through selSkill each time, so it can be called after any change. With no skill to show
 * it returns early and leaves the labels as they are.
 */
#include "game/base/records/skill_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "hud/core/habits/level_watch.hpp"
#include "hud/core/skills/skill_window.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr const char* kPresentColor = "34a4e0";
constexpr const char* kNextColor = "33cc00";
constexpr float kPriceY = -418;
constexpr float kButtonY = -467;

struct LevelLabels {
    Ref<ui::Label> level, coolDown, description;
};

void ShowLevel(const LevelLabels& labels, const SkillVo& skill, int level, const char* color) {
    // With the colour 34a4e0 and the value 5, the caption is followed by "[34a4e0]5[-]", so the
    // colour goes round the number alone.
    const auto line = [&](const char* key, int value) { return fmt::format("{}[{}]{}[-]", TextOf(key), color, value); };
    const Shared<SkillLevelVo> levVO = skill.getLevelVo(level);
    labels.level->SetText(line("SKILL_WINDOW_LEVEL", level));
    labels.coolDown->SetText(levVO ? line("SKILL_WINDOW_CD_TIME", levVO->CD) : "");
    labels.description->SetText(skill.GetDeatil(levVO));
}

}  // namespace

void SkillWindow::ShowDetail() {
    const Shared<SkillVo> skill = selSkill();
    if (!skill) return;
    icon->SetTexture(ResourcesManager::Instance().LoadSkillIcon(skill->Icon));
    labName->SetText(skill->NameID);
    ShowLevel({txtNowLV, txtNowCD, labNowDes}, *skill, skill->level, kPresentColor);
    ShowLevel({txtNextLV, txtNextCD, labNextDes}, *skill, skill->nextLevel(), kNextColor);
    ShowPrices(*skill);
    SetCaption(btnEquip->At("labeNxt"), skill->status == 1 ? "LABEL8" : "LABEL9");
    LayOutButtons(skill->ActType != 0);
}

void SkillWindow::ShowPrices(const SkillVo& skill) {
    const Shared<SkillLevelVo> next = skill.getLevelVo(skill.nextLevel());
    txtNeedLV->SetText(next ? next->PlayerLevel : 0);
    txtNeedGold->SetText(next ? next->Gold : 0);
    txtNeedGold2->SetText(txtNeedGold->text());
    int cash = 0;
    // Sums Cash from the skill's next level up to one above the player's: a skill at 3 and a
    // player at 5 add up levels 4, 5 and 6. Levels without a record are passed over, and if none
    // has one the label keeps the text set above.
    for (int level = skill.level + 1; level <= PlayerLevel() + 1; ++level) {
        if (const Shared<SkillLevelVo> levVO = skill.getLevelVo(level)) txtNeedGold2->SetText(cash += levVO->Cash);
    }
}

void SkillWindow::LayOutButtons(bool canEquip) {
    // Without the equip button the other two shift left together with their prices: btnUpgrd goes
    // from 183 to 86, and needGold from 150 to 58.
    ui::Show(btnEquip, canEquip);
    ui::Place(btnUpgrd, canEquip ? 183 : 86, kButtonY);
    ui::Place(needGold, canEquip ? 150 : 58, kPriceY);
    ui::Place(btnOneKeyUpgrade, canEquip ? 369 : 286, kButtonY);
    ui::Place(needCash, canEquip ? 342 : 259, kPriceY);
}

}  // namespace nightreap
