/*
 * Drives the player with stick, trigger and skill buttons and checks running, aiming, input locks,
 * staggers, pickups and death. Many tests end with a short run or burst of fire, since that shows
 * whether the player obeys again. Sprint and the bullet label therefore serve as probes: a
 * distance of 0 or an unchanged count means that the input is blocked. Fingers are often put in a
 * scope of their own, because leaving it lifts them.
 */
#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/outfitting.hpp"
#include "battle/characters/states/attack_controller.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/skills/base_act.hpp"
#include "engine/animation/animator.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

constexpr int kSmash = 50004;

class Player : public CombatTest {
protected:
    /// How far the player gets with the stick pushed east for half a second.
    float Sprint() {
        // Measures the straight distance between start and end, which is exactly 0 when the player
        // is held.
        const Vec2 before = PlaceOf(ThePlayer());
        Run({1, 0}, 0.5f);
        return glm::distance(PlaceOf(ThePlayer()), before);
    }

    static int Gait() { return ThePlayer().Get<engine::Animator>()->GetInteger("moveType"); }
};

TEST_F(Player, RunsAtFullSpeedWhereTheStickPointsOnTheScreenAndStopsAtOnce) {
    EnterFight();
    // Seen from the east, up on the screen is west.
    Node::FindComponent<CameraFollow>()->SetPosition(Vec3(10, 11, 0));
    Wait(0.5f);
    {
        // A finger resting on the stick without being moved must not set the player off.
        const Finger stick(Stick());
        Wait(0.2f);
        EXPECT_EQ(PlaceOf(ThePlayer()), Vec2());
        // A push of 15 is small beside the 60 used elsewhere, yet one second of it has to cover
        // the full base speed.
        stick.MoveTo({0, 15});
        Wait(1);
        EXPECT_EQ(ThePlayer().Get<engine::Animator>()->CurrentClip(), "run");
    }
    Wait(0.1f);
    // The finger was lifted at the end of the scope, so from here on the place must not change at
    // all.
    const Vec2 reached = PlaceOf(ThePlayer());
    EXPECT_NEAR(reached.x, -ThePlayer().baseSpeed(), 0.3f);
    EXPECT_NEAR(reached.y, 0, 0.3f);
    EXPECT_LT(ThePlayer().Host().Forward().x, -0.99f);
    Wait(0.5f);
    EXPECT_EQ(PlaceOf(ThePlayer()), reached);
}

TEST_F(Player, RunsAndFiresAtOnceFacingTheNearestMonster) {
    EnterFight();
    const Ref<Character> far = Spawn({.at = {-9, 0}, .hp = 9000, .still = true});
    const Ref<Character> near = Spawn({.at = {0, 6}, .hp = 9000, .still = true});
    const Finger stick(Stick());
    const Finger trigger(Trigger());
    Wait(0.1f);

    // The target is to the north and the player keeps facing it, so the gait depends on the push:
    // 5 for backing away, 4 and 6 for the two sides, 3 for going forward.
    const std::pair<Vec2, int> gaits[] = {{{0, -60}, 5}, {{60, 0}, 4}, {{10, 60}, 3}, {{-60, 0}, 6}};
    for (const auto& [push, gait] : gaits) {
        stick.MoveTo(push);
        Wait(0.1f);
        const Vec2 before = PlaceOf(ThePlayer());
        Wait(0.3f);
        // Firing halves the speed, so 0.3 seconds cover 0.3 times half the base speed.
        EXPECT_NEAR(glm::distance(PlaceOf(ThePlayer()), before), ThePlayer().baseSpeed() / 2 * 0.3f, 0.05f);
        EXPECT_EQ(Gait(), gait);
        EXPECT_TRUE(ThePlayer().IsAiming(near->Host().Position()));
    }
    EXPECT_LT(HpOf(*near), 9000);
    EXPECT_EQ(HpOf(*far), 9000);

    Strike(*near, 9000);
    // Slightly more than the second between two searches, so the other monster has been found by
    // now.
    Wait(1.1f);
    EXPECT_TRUE(ThePlayer().IsAiming(far->Host().Position()));
}

TEST_F(Player, HoldsAFallenTargetUntilTheNextSearchASecondApart) {
    EnterFight();
    const Ref<Character> far = Spawn({.at = {-9, 0}, .hp = 9000, .still = true});
    const Ref<Character> near = Spawn({.at = {0, 6}, .hp = 9000, .still = true});
    Wait(0.1f);
    const Finger trigger(Trigger());
    Wait(0.3f);
    const AttackController& attack = *ThePlayer().Get<AttackController>();
    ASSERT_EQ(attack.curTarget, near);

    Strike(*near, 9000);
    // Counted from the press of the trigger, this check comes at about 0.6 seconds and the one
    // after the next wait at about 1.2, on either side of the search.
    Wait(0.3f);
    EXPECT_EQ(attack.curTarget, near);
    EXPECT_TRUE(ThePlayer().isLockTarget);
    EXPECT_TRUE(ThePlayer().IsAiming(near->Host().Position())) << "Fire goes on where it fell";
    EXPECT_TRUE(ThePlayer().isInFire);

    Wait(0.6f);
    EXPECT_EQ(attack.curTarget, far);
    EXPECT_TRUE(ThePlayer().IsAiming(far->Host().Position()));
}

TEST_F(Player, ASkillFacesTheNearestMonsterThatIsUpAndAlive) {
    EnterFight();
    const Ref<Character> dead = Spawn({.at = {2, 0}, .still = true});
    const Ref<Character> alive = Spawn({.at = {-12, 0}, .still = true});
    // At 3 away this one is nearer than the living target at 12, but it is still rising. The one
    // at 2 is up, but is killed before the search.
    Spawn({.at = {0, 3}, .still = true, .rises = true});
    Wait(1.5f);
    Strike(*dead, 9000);
    ThePlayer().FindAttackTarget();
    EXPECT_EQ(ThePlayer().curTarget, alive);
    EXPECT_TRUE(ThePlayer().IsAiming(alive->Host().Position()));
}

TEST_F(Player, LocksAreCountedByKind) {
    EnterFight();
    ThePlayer().LockPlayerInput(InputType::ALL);
    ThePlayer().LockPlayerInput(InputType::ALL);
    // Two locks less one leave every kind locked once. Freeing MOVE lets the player run while fire
    // stays blocked, until ATTACK_ALL is freed too.
    ThePlayer().UnLockPlayerInput(InputType::ALL);
    EXPECT_EQ(Sprint(), 0);

    ThePlayer().UnLockPlayerInput(InputType::MOVE);
    EXPECT_GT(Sprint(), 1);
    Fire(0.5f);
    EXPECT_EQ(Text("lblBulletNum"), "30/30");

    ThePlayer().UnLockPlayerInput(InputType::ATTACK_ALL);
    Fire(0.5f);
    EXPECT_NE(Text("lblBulletNum"), "30/30");
}

TEST_F(Player, ALockTakenInTheMiddleOfAShotHoldsAndFireResumesAfterIt) {
    EnterFight();
    const Finger trigger(Trigger());
    ASSERT_TRUE(WaitUntil([] { return ThePlayer().isInFire; }));
    ThePlayer().LockPlayerInput(InputType::ALL);
    // Noted after the lock is taken; with the trigger still held, the count must not change until
    // the lock is gone.
    const std::string bullets = Text("lblBulletNum");
    EXPECT_EQ(Sprint(), 0);
    EXPECT_EQ(Text("lblBulletNum"), bullets);

    ThePlayer().UnLockPlayerInput(InputType::ALL);
    Wait(0.5f);
    EXPECT_NE(Text("lblBulletNum"), bullets);
}

TEST_F(Player, IsHeldByARootingBuffAndRecoversHoweverOftenItWasHitMeanwhile) {
    EnterFight();
    const Shared<SkillVo> snare = SkillManager::Instance().GetSkillVOByTypeId(kSmash);
    // Changed in place and not on a clone, because the strikes below name the skill by its id
    // alone.
    snare->Type = BuffKind::kRooted;
    snare->EffectCd = 2;
    // Four hits 0.4 seconds apart, each rooting for 2. Roots that added up would last 8 seconds
    // and still hold the player at the last check, which comes less than 5 seconds after the first
    // hit.
    for (int hit = 0; hit < 4; ++hit) {
        Strike(ThePlayer(), 1, kSmash);
        Wait(0.4f);
    }
    EXPECT_EQ(Sprint(), 0);
    Wait(2.5f);
    EXPECT_GT(Sprint(), 1);
    Fire(0.5f);
    EXPECT_NE(Text("lblBulletNum"), "30/30");
}

TEST_F(Player, RecoversFromAStaggerInTheMiddleOfASkill) {
    EnterFight({.level = 3});
    Tap("Joystick/skill1");
    // The blow lands while the skill is under way. Running a second later shows that neither has
    // left the input locked.
    Strike(ThePlayer(), 1, kSmash);
    Wait(1);
    EXPECT_GT(Sprint(), 1);
}

TEST_F(Player, PicksUpTheDropsThatItRunsInto) {
    EnterFight();
    const auto gold = Make<ItemVO>();
    gold->type = DropType::DROP_TYPE1;
    gold->num = 37;
    LeaveDrop(gold, kGroundCentre + Vec3(3, 0, 0));
    Run({1, 0}, 0.6f);
    // The picked-up item is read from DropList, and its number must appear in the HUD as well.
    ASSERT_TRUE(WaitUntil([] { return !DropManager::Instance().DropList().empty(); }, 5));
    EXPECT_EQ(DropManager::Instance().DropList()[0]->num, 37);
    EXPECT_NE(Tree("PanelHUD").find("37"), std::string::npos);
}

TEST_F(Player, DiesOnceStaysDownAndComesBackWithTheReviveSkill) {
    EnterFight();
    // So little health that the monsters on both sides soon bring the player down, even while it
    // fires.
    ThePlayer().DataVo()->SetHp(5);
    Spawn({.at = {0, 3}});
    {
        const Finger trigger(Trigger());
        Spawn({.kind = kBrute, .at = {0, -2}, .hp = 9000});
        ASSERT_TRUE(WaitUntil([] { return ThePlayer().IsDeath(); }));
    }
    ThePlayer().OnDie();
    // Neither a second death call nor a release of the locks may bring a dead player back: it must
    // not run, shoot or reload, and just one panel may open.
    ThePlayer().UnLockEvent();
    const std::string bullets = Text("lblBulletNum");
    EXPECT_EQ(Sprint(), 0);
    Fire(0.5f);
    Tap("Joystick/btnReset");
    Wait(1.3f);
    EXPECT_EQ(Text("lblBulletNum"), bullets);
    EXPECT_EQ(ThePlayer().Get<engine::Animator>()->CurrentClip(), "death");
    Await("ReLifePanel");
    EXPECT_EQ(CurrentScene()->modelWinList.size(), 1u);

    CurrentScene()->AddMainPlayer();
    // The flag is set on the new player, and its effect takes time: no invincibility after 0.4
    // seconds, but there after 0.7.
    ThePlayer().IsReLive = true;
    Wait(0.4f);
    EXPECT_FALSE(ThePlayer().DataVo()->invincible());
    Wait(0.3f);
    EXPECT_TRUE(ThePlayer().DataVo()->invincible());
}

TEST_F(Player, CannotDieInTheTutorial) {
    EnterFight();
    CurrentScene()->SceneType = GameSenceType::NEW_STEP_SENCE;
    // Far more damage than the player has health, and still 1 point is left in this type of scene.
    Strike(ThePlayer(), 99999);
    EXPECT_EQ(HpOf(ThePlayer()), 1);
}

}  // namespace
