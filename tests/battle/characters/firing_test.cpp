/*
 * Fires the player's guns through the on-screen controls and follows the bullet count through
 * shots, reloads and changes of gun. A Finger keeps its control pressed for as long as the object
 * lives, so its scope decides how long the gun fires. The count is read from the weapon or from
 * the label on the screen, and most waits are tuned to land just before or just after a change.
 */
#include "engine/animation/animator.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/state/role_manager.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

constexpr int kShotgun = 40200;
constexpr int kSniperRifle = 41000;

// Asks for the player and its weapon at every call, so the count stays right after either has been
// replaced.
int Bullets() { return ThePlayer().CurrentWeapon()->CurBullet; }

using Firing = CombatTest;

TEST_F(Firing, EmptiesAClipAtTheGunsRateReloadsAndGoesOn) {
    EnterFight();
    const Finger trigger(Trigger());
    Wait(0.06f);
    EXPECT_EQ(Text("lblBulletNum"), "30/30") << "The gun comes up first";

    ASSERT_TRUE(WaitUntil([] { return Bullets() == 29; }));
    const float interval = RoleManager::Instance().roleBaseInfo()->weapon_speed();
    // With 29 bullets left, 29 more intervals would empty the clip. Stopping 0.05 seconds short
    // must still find a bullet in it.
    Wait(29 * interval - 0.05f);
    EXPECT_GT(Bullets(), 0);
    ASSERT_TRUE(WaitUntil([] { return Bullets() == 0; }, 1));

    Wait(1);
    // The count stays at 0 during the reload and jumps to 30 at its end. The reload clip plays on
    // animator layer 1.
    EXPECT_EQ(Text("lblBulletNum"), "0/30");
    EXPECT_EQ(ThePlayer().Get<engine::Animator>()->CurrentClip(1), "reload");
    ASSERT_TRUE(WaitUntil([] { return Bullets() == 30; }, 0.5f));
    // The finger has been down all along, so shooting must go on without a new press.
    Wait(0.5f);
    EXPECT_LT(Bullets(), 30);
}

TEST_F(Firing, ATapFiresAndTheReloadButtonFillsAClipThatIsNotFull) {
    EnterFight();
    Tap("Joystick/btnReset");
    EXPECT_FALSE(ThePlayer().isChangeClip);

    Tap("Joystick/joystickAttack");
    Wait(1);
    EXPECT_EQ(Bullets(), 29);
    EXPECT_EQ(ThePlayer().moveSpeed(), ThePlayer().baseSpeed());

    Tap("Joystick/btnReset");
    // Fire is pressed and released inside the reload. At 0.7 seconds the clip is still short and
    // the player at half speed; at 1.3 both are back to full.
    Fire(0.3f);
    Wait(0.4f);
    EXPECT_EQ(Bullets(), 29) << "Neither pressing nor releasing fire ends a reload";
    EXPECT_EQ(ThePlayer().moveSpeed(), ThePlayer().baseSpeed() / 2);
    Wait(0.6f);
    EXPECT_EQ(Text("lblBulletNum"), "30/30");
    EXPECT_EQ(ThePlayer().moveSpeed(), ThePlayer().baseSpeed());
}

TEST_F(Firing, EveryKindOfGunKillsAndReloads) {
    for (const int gun : {kShotgun, 40400, 40600, 40800, kSniperRifle}) {
        SCOPED_TRACE(gun);
        // One fight serves all the guns; later rounds just replace the player in it.
        if (gun == kShotgun) EnterFight();
        PlayerBaseVo& record = *RoleManager::Instance().roleBaseInfo();
        record.gunBodyId = gun;
        record.SetBulletNum(4);
        // The player is put in anew after the record has changed, so that it carries the new gun
        // and its four bullets, which soon run out.
        CurrentScene()->AddMainPlayer();
        const Ref<Character> monster = Spawn({.at = {3, 3}, .still = true});
        const Finger trigger(Trigger());
        EXPECT_TRUE(WaitUntil([] { return ThePlayer().isChangeClip; }, 5));
        // The monster may already be gone by now, so the reference is tested before IsDeath is
        // called on it.
        EXPECT_TRUE(WaitUntil([&] { return Bullets() > 0 && (!monster || monster->IsDeath()); }, 10));
    }
}

TEST_F(Firing, ATrialGunBringsItsOwnShotsRuleAndRange) {
    EnterFight();
    PlayerBaseVo& record = *RoleManager::Instance().roleBaseInfo();
    record.gunBodyId = kShotgun;
    record.SetWeaponSpeed(6000);
    record.SetAttDistan(20);
    ThePlayer().SwitchWeapon(GoodsType::SUB_TYPE_101);
    // 18 away lies within the attack distance of 20 set above.
    const Ref<Character> distant = Spawn({.at = {18, 0}, .still = true});

    const Finger trigger(Trigger());
    ASSERT_TRUE(WaitUntil([] { return Bullets() == 29; }));
    EXPECT_EQ(ThePlayer()._skillAct->SkillID, 10101);
    EXPECT_TRUE(ThePlayer().IsAiming(distant->Host().Position()));
    Wait(0.2f);
    EXPECT_EQ(Bullets(), 29) << "A shotgun waits for its last shot's act, whatever its rate";
}

TEST_F(Firing, PressingFireDoesNotThrowAwayASkill) {
    EnterFight({.level = 3});
    const Ref<Character> monster = Spawn({.at = {0, 6}, .hp = 9000, .still = true});
    Tap("Joystick/skill1");
    // Pressed for a moment right after the skill button. A full clip afterwards shows that no shot
    // was fired, so the monster's wound comes from the skill.
    Fire(0.04f);
    Wait(2);
    EXPECT_EQ(Bullets(), 30);
    EXPECT_LT(HpOf(*monster), 9000);
}

}  // namespace
