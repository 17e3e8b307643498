/*
 * Plays a fight through its on-screen controls and keys, and checks the stick, skills, items and
 * trial skills against the player's state. EnterFight has to come first, as it brings the controls
 * and the player that the helpers look up. Input and cool-downs move on with Frame and Wait, so
 * the timing between taps is part of what is tested.
 */
#include "hud/core/fight/joystick.hpp"

#include "battle/characters/outfitting.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/fight/joystick_thumb.hpp"
#include "hud/core/fight/skill_button.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

constexpr int kRocket = 20004;
constexpr int kMine = 20003;

Joystick& Controls() { return *SceneWindow<Joystick>("Joystick"); }

using JoystickTest = CombatTest;

TEST_F(JoystickTest, TheMoveStickComesToTheFingerKeepsToItsCircleAndGoesBack) {
    screen = {1600, 720};
    EnterFight();
    const JoystickThumb& thumb = *Controls().joystickMove;
    const Vec2 rest = ui::ScreenPointOf(thumb).value();
    {
        // The finger lifts when this block ends, which is what sends the stick back to its resting
        // place. MoveTo counts from the point first touched.
        const Finger finger({400, 300});
        Frame();
        finger.MoveTo({30, 0});
        Frame();
        EXPECT_NEAR(thumb.position.x, 0.5f, 0.01f);
        // The stick's circle has a radius of 60, so 30 gave 0.5. This drag is 500 long and is cut
        // to its direction, (0.6, -0.8), which puts the thumb at (400 + 36, 300 - 48) = (436,
        // 252).
        finger.MoveTo({300, -400});
        Frame();
        EXPECT_LT(glm::distance(thumb.position, Vec2(0.6f, -0.8f)), 0.01f);
        EXPECT_LT(glm::distance(ui::ScreenPointOf(thumb).value(), Vec2(436, 252)), 1);
    }
    Frame();
    EXPECT_EQ(thumb.position, Vec2());
    EXPECT_EQ(ui::ScreenPointOf(thumb).value(), rest);
}

TEST_F(JoystickTest, KeysRunFireReloadAndUseSkillsAndItems) {
    EnterFight({.level = 3});
    HoldKey("w+d+space", 1);
    EXPECT_GT(PlaceOf(ThePlayer()).x, 1);
    EXPECT_NEAR(PlaceOf(ThePlayer()).y, PlaceOf(ThePlayer()).x, 0.1f);
    Wait(0.5f);
    HoldKey("r", 0.1f);
    Frame();
    EXPECT_TRUE(ThePlayer().isChangeClip);
    HoldKey("1", 0.1f);
    Await("SkillNameTips", 0.1f);
    Wait(1);
    HoldKey("7", 0.1f);
    Frame();
    EXPECT_EQ(Text("item2/labNum"), "1");
}

TEST_F(JoystickTest, ASkillIsNamedAndThenWaitsForItsCoolDown) {
    EnterFight({.level = 3});
    EXPECT_FALSE(IsShown("skill2"));
    Tap("skill1");
    EXPECT_TRUE(ThePlayer().isInSkill());
    EXPECT_EQ(Text("SkillNameTips"), "Frag Grenade");
    AwaitGone("SkillNameTips", 2);

    // The two waits enclose the end of the cool-down: 6.8 seconds after the name has gone a tap
    // still starts nothing, 0.6 seconds later it does.
    Wait(6.8f);
    Tap("skill1");
    EXPECT_FALSE(ThePlayer().isInSkill());
    Wait(0.6f);
    Tap("skill1");
    EXPECT_TRUE(ThePlayer().isInSkill());
}

TEST_F(JoystickTest, ItemsAreUsedUpOneByOne) {
    // A new role has two boxes of ammunition and two medkits.
    EnterFight();
    const int refill = EquipManager::Instance().GetFightDaoJu()[0]->energy;
    // One tap more than there are boxes; the third must neither add bullets nor take the count
    // below 0.
    for (int taps = 0; taps < 3; ++taps) Tap("item1");
    EXPECT_EQ(ThePlayer().CurrentWeapon()->CurBullet, 30 + 2 * refill);
    EXPECT_EQ(Text("item1/labNum"), "0");

    ThePlayer().DataVo()->SetHp(1);
    Tap("item2");
    Wait(1);
    Tap("item2");
    EXPECT_GT(HpOf(ThePlayer()), 1);
    EXPECT_EQ(Text("item2/labNum"), "1") << "It is cooling";
    EXPECT_EQ(EquipManager::Instance().GetFightDaoJu()[0]->num, 0);
    EXPECT_EQ(EquipManager::Instance().GetFightDaoJu()[1]->num, 1);

    Strike(ThePlayer(), 9999);
    // Clears the cool-down, so that death alone is left as a reason to refuse the tap.
    Controls().btnDaoJu[1]->Get<SkillButton>()->HideCD();
    Tap("item2");
    EXPECT_EQ(Text("item2/labNum"), "1") << "The dead waste nothing";

    CurrentScene()->AddMainPlayer();
    EXPECT_FALSE(IsShown("item1"));
    EXPECT_TRUE(CanTap("item2"));
}

TEST_F(JoystickTest, TrialSkillsFlyInOneAfterAnotherAndNeedNoCoolDown) {
    EnterFight({.level = 8});
    const auto& slots = Controls().btnSkills;
    ASSERT_FALSE(slots[3]->IsActive());
    // The first skill is still flying after 0.5 seconds and has landed in the free fourth slot
    // after 0.9. The second follows it and, with the slots full, ends up on btnTry.
    Controls().TryTempSkill(kRocket);
    Controls().TryTempSkill(kMine);
    Wait(0.5f);
    Snap("flying");
    EXPECT_FALSE(slots[3]->IsActive());
    Wait(0.4f);
    EXPECT_TRUE(slots[3]->IsActive());
    Wait(0.8f);

    Tap("skill1");
    Wait(2);
    // The rocket is tapped twice with 0.6 seconds between, while the player's own first skill
    // needs several seconds to cool.
    for (const auto& [slot, skill] : {std::pair{"skill4", kRocket}, {"skill4", kRocket}, {"btnTry", kMine}}) {
        Wait(0.6f);
        Tap(slot);
        EXPECT_EQ(ThePlayer()._skillAct->SkillID, skill);
    }
    Wait(0.2f);
    Snap("full");
}

}  // namespace
