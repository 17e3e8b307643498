/*
 * Tests the skill window against the player's skill list in SkillManager. Learn puts a copy of a
 * skill into that list and OpenSkills then shows the window, so a test fills the list before it
 * opens. Checked are the order of the rows, the summed cash price, that the buttons send nothing
 * without a skill, and what a dragged icon reports when it is dropped.
 */
#include "hud/core/skills/skill_window.hpp"

#include "game/base/hubs.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/skills/skill_list_item.hpp"
#include "hud/core/window_kit.hpp"
#include "support/ui_stage.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

constexpr int kGrenade = 20001;

class SkillScreen : public support::WindowTest {
protected:
    static Shared<SkillVo> Learn(int id, int status = 0) {
        // The copy takes the changes of status and level, so the skill that later lookups by type
        // return is left as it was.
        const Shared<SkillVo> skill = SkillManager::Instance().GetSkillVOByTypeId(id)->Clone();
        skill->status = status;
        SkillManager::Instance().PlayerSkillList.Set(id, skill);
        return skill;
    }

    static Ref<SkillWindow> OpenSkills() {
        const Ref<SkillWindow> window = Open<SkillWindow>("SkillWindow");
        Play();
        return window;
    }
};

TEST_F(SkillScreen, ListsEquippedActiveThenEquippedPassiveThenTheRest) {
    // Learned in another order than the rows expected below, so insertion order alone would fail.
    Learn(20002);
    // With ActType 0 this skill is missing from the expected rows.
    Learn(20003)->ActType = 0;
    Learn(20009, 1);
    Learn(kGrenade, 1);
    OpenSkills();
    std::vector<int> ids;
    for (const Ref<SkillListItem>& row : At("ListContent").GetAllInTree<SkillListItem>())
        ids.push_back(row->skillVo->Id);
    EXPECT_THAT(ids, testing::ElementsAre(kGrenade, 20009, 20002));
}

TEST_F(SkillScreen, TheCashPriceSumsTheLevelsThatExistUpToOneAboveThePlayers) {
    const Shared<SkillVo> skill = Learn(kGrenade);
    const auto cashOf = [&](int level) { return skill->getLevelVo(level)->Cash; };
    // Player level 10 allows skill level 11, so from 8 the levels 9, 10 and 11 are summed. Player
    // level 90 would allow 91, but from 59 only 60 is left to pay for.
    const std::tuple<int, int, int> cases[] = {{10, 8, cashOf(9) + cashOf(10) + cashOf(11)}, {90, 59, cashOf(60)}};
    for (const auto& [playerLevel, skillLevel, price] : cases) {
        RoleManager::Instance().roleBaseInfo()->level = playerLevel;
        // This is the very object stored in the list, so the next window to open reads the new
        // level.
        skill->level = skillLevel;
        const Ref<SkillWindow> window = OpenSkills();
        EXPECT_EQ(Text("needCash/labValue"), std::to_string(price));
        window->Close();
    }
}

TEST_F(SkillScreen, WithNoSkillNothingIsSent) {
    OpenSkills();
    Shot("no_skills");
    for (const char* button : {"btnEquip", "btnUpgrd", "btnOneKeyUpgrade"}) Tap(button);
    Play();
    EXPECT_TRUE(local->commands.empty());
}

TEST_F(SkillScreen, ADroppedIconReportsItsSkillAndPlace) {
    const Ref<BaseWindow> window = Open<BaseWindow>("fixture/SkillDrag");
    Play();
    std::vector<std::pair<int, Vec3>> drops;
    DelegateSkill::Instance().AddChangeSkillFun({this, [&](int id, Vec3 place) { drops.emplace_back(id, place); }});
    support::UiStage::Drag({0, 0}, {180, 0}, 5);
    support::UiStage::Release();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].first, kGrenade);
    // Measured from the window, so its own place does not matter. The tolerance accepts 0.39 to
    // 0.61.
    EXPECT_NEAR(drops[0].second.x - window->Host().Position().x, 0.5f, 0.11f);
}

}  // namespace
}  // namespace nightreap
