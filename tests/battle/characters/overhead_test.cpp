/*
 * Checks what a wound shows on the screen and that a rooting buff ends even when it has no effect
 * to display. The helpers look through the live HUD and the character's own nodes, so the checks
 * see what the game has put there at that moment. A second, unhurt monster serves as the
 * comparison for the first.
 */
#include "game/base/character/overhead.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/floating/character_head_hud.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

Color TintOf(const Character& character) {
    // Takes one skinned mesh as standing for the whole character.
    return character.Host().GetInTree<engine::SkinnedMeshRenderer>()->material.color;
}

CharacterHeadHUD& TitleOf(const Character& character) {
    for (const Ref<CharacterHeadHUD>& title : HUDRoot::go()->GetAllInTree<CharacterHeadHUD>(true)) {
        // Titles are matched by the address of their owner. Without a match the helper throws, so
        // callers always get a real title.
        if (title->Owner == &character) return *title;
    }
    throw Error("{} has no title", character.Host().name);
}

std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (const auto& label : HUDRoot::go()->GetAllInTree<engine::ui::Label>()) texts.push_back(label->text());
    return texts;
}

using Wounds = CombatTest;

TEST_F(Wounds, ShowAsANumberAFlashAndABarOnTheVictimAloneUntilItsDeath) {
    EnterFight();
    const Ref<Character> victim = Spawn({.at = {-2, 3}, .hp = 100, .still = true});
    const Ref<Character> twin = Spawn({.at = {2, 3}, .hp = 100, .still = true});
    Wait(0.5f);
    // Kept for the whole test, because the title is still to be read after the victim's death.
    const CharacterHeadHUD& title = TitleOf(*victim);

    Strike(*victim, 25);
    Wait(0.1f);
    Snap("hit");
    EXPECT_THAT(FloatingTexts(), testing::Contains("-25"));
    EXPECT_EQ(TintOf(*victim), Color::Rgb(0xff0000));
    EXPECT_EQ(TintOf(*twin), Color());
    EXPECT_TRUE(title.isShowProgressBar);
    // 25 of 100 health is gone, which leaves three quarters of the bar.
    EXPECT_FLOAT_EQ(title.Progress(), 0.75f);
    EXPECT_FALSE(TitleOf(*twin).isShowProgressBar);

    Wait(2.1f);
    EXPECT_THAT(FloatingTexts(), testing::Not(testing::Contains("-25")));
    EXPECT_EQ(TintOf(*victim), Color());
    EXPECT_FALSE(title.isShowProgressBar);

    // Uses up exactly the 75 that are left.
    Strike(*victim, 75);
    EXPECT_FALSE(title.Host().IsActive());
}

TEST_F(Wounds, ARootingBuffWithNoEffectToShowStillLetsGo) {
    constexpr int kRage = 20008;
    EnterFight();
    // The clone takes the changes below, so the manager's own record stays as it was.
    const Shared<SkillVo> snare = SkillManager::Instance().GetSkillVOByTypeId(kRage)->Clone();
    snare->EffectCd = 1;
    snare->BuffEffect = 0;
    // The kinds follow each other on the same player, so one that did not let go would also spoil
    // the next round.
    for (const int kind : {BuffKind::kRooted, BuffKind::kRootedWithDef, BuffKind::kRootedWithDodge}) {
        snare->Type = kind;
        ThePlayer().AddBuffer(snare);
        const Vec2 held = PlaceOf(ThePlayer());
        // This half second lies within the buff's one second, and the wait after it outlasts the
        // rest.
        Run({1, 0}, 0.5f);
        EXPECT_EQ(PlaceOf(ThePlayer()), held) << kind;
        Wait(2);
        Run({1, 0}, 0.5f);
        EXPECT_GT(PlaceOf(ThePlayer()).x, held.x + 1) << kind;
    }
}

}  // namespace
