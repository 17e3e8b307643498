/*
 * Plays single acts on a firing range of dummies that count their hits, locks and reloads. Write
 * fills one scratch act with steps, Use starts it through a skill row, and Shoot fires a weapon's
 * own act. An act runs its steps in order while it holds a lock on its owner, so the tests check
 * at chosen moments which step has taken effect and whether the lock is returned.
 */
#include "battle/firing_range.hpp"
#include "battle/items/base_act_item.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/act_hit_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

constexpr int kScratchAct = 20001;
constexpr int kReloadAct = 101;
constexpr int kRifle = 40000;
constexpr int kRifleShot = 10100;
constexpr int kShotgunShot = 10101;

class Acts : public FiringRange {
protected:
    /// Rewrites the scratch act.
    static ActVO& Write(const OrderedMap<int, ActStepVO>& steps) {
        ActVO& act = *ActHitManager::Instance().GetActVOById(kScratchAct);
        act.actSteps.Clear();
        // Each step is stored under its own number and the length ends up as the last one, so
        // steps 1 and 3 give a length of 3 with a gap that the act has to skip. An empty map would
        // leave the old length.
        for (const auto& [number, step] : steps) act.actSteps.Set(act.len = number, Make<ActStepVO>(step));
        return act;
    }

    void Use(SkillTemplate row = {}) {
        row.Id = 1;
        if (row.ActIDs == 0) row.ActIDs = kScratchAct;
        // Gives level 1 the monster that a summoning step calls up. Other steps have no use for it
        // here.
        row.levs.Set(1, Make<SkillLevelVo>(SkillLevelVo{.monsterId = 1001}));
        act.UseSkill(Make<SkillVo>(SkillVo{row}));
    }

    void Shoot(int skillId) {
        // The gun is set before the weapon is rebuilt, so even the shotgun's shot is fired with
        // the rifle in hand.
        RoleManager::Instance().roleBaseInfo()->gunBodyId = kRifle;
        act.ResetWeapon();
        act.UseAction(skillId, {0, 1.2f, 0.6f}, {}, false);
    }

    // Must stay above `act`, which is bound to this dummy's skill while the fixture is being
    // built.
    Dummy& player = AddDummy(Tags::PLAYER, 0, 0);
    BaseSkill& act = *player._skillAct;
};

TEST_F(Acts, StepsPlayInTurnWithTheirWaitsWhileTheOwnerIsHeld) {
    Dummy& monster = AddDummy(Tags::MONSTER, 0, -1.5f);
    // Step 1 hits at 0.2 and ends at 0.5. Step 3 waits until 0.8, hits, and ends at 1.0. The
    // checks fall at 0.16, 0.26, 0.76 and 0.88, and the last one, at 1.08, finds the lock
    // returned.
    Write({{1, {.Time = 0.5f, .IsHit = 1, .HitWait = 0.2f}}, {3, {.Time = 0.2f, .Wait = 0.3f, .IsHit = 1}}});
    Use({.AttArea = 2});
    for (const auto& [seconds, hits] : {std::pair{0.16f, 0}, {0.1f, 1}, {0.5f, 1}, {0.12f, 2}}) {
        Wait(seconds);
        EXPECT_EQ(monster.hits, hits);
        EXPECT_TRUE(act.IsInSkill());
        EXPECT_EQ(player.locks, 1);
    }
    Wait(0.2f);
    EXPECT_FALSE(act.playing);
    EXPECT_EQ(player.locks, 0);
}

TEST_F(Acts, AStoppedOrMissingActDoesNothingMoreAndFreesItsOwner) {
    Dummy& monster = AddDummy(Tags::MONSTER, 0, 1);
    Write({{1, {.Wait = 0.3f, .IsHit = 1}}});
    for (const int actId : {kScratchAct, 77777}) {
        // Set by hand, so that both the stopped act and the unknown one have a flag to clear.
        player.isSkilling = true;
        Use({.AttArea = 2, .ActIDs = actId});
        if (actId == kScratchAct) act.Stop();
        Wait(0.5f);
        EXPECT_EQ(std::tuple(monster.hits, player.locks, act.playing, player.isSkilling),
                  std::tuple(0, 0, false, false));
    }
}

TEST_F(Acts, AReloadPlaysOnlyItsLoopAndASkillTheWholeAct) {
    ActVO& row = Write({{1, {.Type = 8}}, {2, {.Type = 8}}, {3, {.Type = 8}}, {4, {.Type = 8}}});
    row.loopStart = 2;
    row.loopEnd = 3;
    act.ChangeClip(kScratchAct);
    // Only steps 2 and 3 lie in the loop, which makes two reloads. The full act then adds four,
    // for six. Steps without a time all run at once, so no wait is needed.
    EXPECT_EQ(player.reloads, 2);
    Use();
    EXPECT_EQ(player.reloads, 6);
}

TEST_F(Acts, ADashEndsEarlyOneUnitShortOfAWall) {
    AddWall(2);
    Write({{1, {.Time = 0.5f, .Speed = 10}}});
    Use();
    // An open dash would cover 5 units in 0.5 seconds. With the wall at 2 it ends at 1, after a
    // tenth of a second.
    Wait(0.26f);
    EXPECT_FALSE(act.playing);
    EXPECT_NEAR(player.Place().z, 1, 0.01f);
}

TEST_F(Acts, HitTestsTakeASphereALineTheFirstInLineOrTheOwner) {
    Dummy& behind = AddDummy(Tags::MONSTER, 0, -1.5f);
    Dummy& first = AddDummy(Tags::PROPS, 0, 3);
    Dummy& second = AddDummy(Tags::MONSTER, 0, 4);
    Write({{1, {.IsHit = 1}}});
    const auto hitsOf = [&](const SkillTemplate& row) {
        Use(row);
        // Reads each count and sets it back to 0, so every row starts afresh.
        return std::array{std::exchange(behind.hits, 0), std::exchange(first.hits, 0), std::exchange(second.hits, 0)};
    };
    EXPECT_EQ(hitsOf({.AttArea = 3}), (std::array{1, 1, 0}));
    EXPECT_EQ(hitsOf({.Area = 1, .AttArea = 2, .Radius = 0.4f}), (std::array{0, 1, 1}));
    EXPECT_EQ(hitsOf({.Mode = 1, .AttArea = 2, .Radius = 0.4f}), (std::array{0, 1, 0}));
    // A reach of 9 would cover all three dummies, but this kind of skill works on its owner, who
    // becomes invincible and takes no hit.
    EXPECT_EQ(hitsOf({.AttArea = 9, .Type = BuffKind::kInvincible, .EffectCd = 3}), (std::array{0, 0, 0}));
    EXPECT_TRUE(player.DataVo()->invincible());
    EXPECT_EQ(player.hits, 0);
}

TEST_F(Acts, AFanSpendsOneBulletOnSevenPellets) {
    Shoot(kShotgunShot);
    std::vector<int> yaws;
    // Angles are stored from 0 to 360, so 330 is folded back to -30 before comparing.
    for (const Ref<Node>& pellet : Shown("pellet"))
        yaws.push_back(engine::RoundToInt(engine::DeltaAngle(0, pellet->EulerAngles().y)));
    EXPECT_THAT(yaws, testing::ElementsAre(-30, -20, -10, 0, 10, 20, 30));
    EXPECT_EQ(player.bullets, 29);
    EXPECT_FALSE(act.IsInSkill());
}

TEST_F(Acts, TheLastBulletFliesAsFarAsTheOthersAndLeavesTheReloadItsFullTime) {
    for (const auto& [skillId, name] : {std::pair{kRifleShot, "bullet"}, {kShotgunShot, "pellet"}}) {
        player.bullets = 1;
        Shoot(skillId);
        EXPECT_EQ(Shown(name).at(0)->Get<BaseActItem>()->range, 12);
        // Cleared after the shot, so that only the reload started below is counted. It must land
        // between 1 and 1.2 seconds.
        player.reloads = 0;
        act.ChangeClip(kReloadAct);
        Wait(1);
        EXPECT_EQ(player.reloads, 0);
        Wait(0.2f);
        EXPECT_EQ(player.reloads, 1);
    }
}

TEST_F(Acts, PropsAndEffectsHangOnBonesUntilTheirSteps) {
    const Node& hand = Node::Create("hand", player.Host());
    // The steps begin at 0, 0.1, 0.2 and 0.3, and the act ends at 0.4. The burning effect outlasts
    // its own step and goes with the end of the act, while the poisoned one goes with step 3.
    Write({{1, {.Time = 0.1f, .Type = 2, .ItemName = "mine", .Root = "hand"}},
           {2, {.Effect = "burning", .Time = 0.1f, .Type = 7, .Root = "hand"}},
           {3, {.Effect = "poisoned", .Time = 0.1f, .EffectStop = 1, .Type = 3}},
           {4, {.Time = 0.1f, .EffectStop = 2}}});
    Use();
    Wait(0.16f);
    EXPECT_TRUE(hand.At("mine").IsActive() && hand.At("burning").IsActive());
    Wait(0.1f);
    EXPECT_FALSE(hand.At("mine").IsActive());
    EXPECT_EQ(Shown("poisoned").size(), 1u);
    Wait(0.1f);
    EXPECT_TRUE(Shown("poisoned").empty() && hand.At("burning").IsActive());
    Wait(0.2f);
    EXPECT_FALSE(hand.At("burning").IsActive());
}

TEST_F(Acts, ASummonComesOnTheTileAheadAndDeathTakesOnlyTheLastItem) {
    Shared<MonsterVo> summoned;
    SceneManager::Instance().OnPlayerConjureDelegateEvent.Add(
        [&](const Shared<MonsterVo>& monster) { summoned = monster; });
    const ActStepVO lay{.Type = 1, .ItemName = "charge"};
    // Two charges are laid and the death in step 4 takes the second. One is left only if the act
    // ends there and step 5 lays nothing.
    Write({{1, {.Type = 6}}, {2, lay}, {3, lay}, {4, {.Type = 5}}, {5, lay}});
    Use({.SetCD = 5});
    Wait(0.1f);
    EXPECT_EQ(Shown("charge").size(), 1u);
    EXPECT_EQ(Vec2(summoned->x, summoned->y), Vec2(0, 1));
}

}  // namespace
}  // namespace nightreap
