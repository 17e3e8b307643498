/*
 * Checks the records behind players and monsters: masked numbers, changes of hit points, and buffs
 * that step, block, end or are interrupted. The fixture's listeners write what they hear into one
 * list, so a test can check the order of events as well as the values. Buff adds a buff, and
 * CheckBuff performs one step over those present.
 */
#include <gmock/gmock.h>

#include "engine/core/time.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"

namespace nightreap {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A living thing at 30 of 100 hit points, and what its listeners hear.
class LivingThing : public testing::Test {
protected:
    LivingThing() {
        thing.SetMaxHp(100);
        thing.SetHp(30);
        thing.addHpEvent = [this](int amount) { heard.push_back(fmt::format("healed {}", amount)); };
        thing.hitEvent = [this](const Shared<HitedVo>& hit) {
            heard.push_back(fmt::format("hit {} to {}", hit->damage, hit->hitedhp));
        };
        thing.removeEvent = [this](const Shared<SkillVo>& skill) {
            heard.push_back(fmt::format("ended {}", skill->Id));
        };
    }

    // The start time is the engine's present time, so a buff ages only as the engine's loop runs.
    Shared<BufferVO> Buff(int skillId, int kind, SkillLevelVo values = {}, int seconds = 5) {
        auto skill = Make<SkillVo>();
        skill->Id = skillId;
        auto buff = Make<BufferVO>(BufferVO{.levelVo = Make<SkillLevelVo>(values),
                                            .skillvo = skill,
                                            .type = kind,
                                            .time = seconds,
                                            .gettime = engine::Time::Now(),
                                            .skillid = skillId});
        thing.AddBuff(buff);
        return buff;
    }

    LiveThingVo thing;
    std::vector<std::string> heard;
};

TEST(PlayerRecord, MaskedNumbersStartAtZeroAndSurviveAnyValue) {
    PlayerBaseVo player;
    EXPECT_THAT((std::vector{player.hp(), player.maxHp(), player.def(), player.crit(), player.attack(),
                             player.att_distan(), player.bullet_num()}),
                testing::Each(0));
    EXPECT_EQ(player.crit_hurt(), 0);

    // The largest int would expose a mask that loses bits or overflows.
    player.SetAttack(std::numeric_limits<int>::max());
    EXPECT_EQ(player.attack(), std::numeric_limits<int>::max());
    player.SetWeaponSpeed(600);
    // The speed is set in shots per minute and read as seconds per shot: 60 / 600 = 0.1.
    EXPECT_EQ(player.weapon_speed(), 0.1f);
}

TEST_F(LivingThing, ChangesOfHitPointsAreCappedAndReported) {
    thing.ChangeHp(0);
    thing.ChangeHp(0, true);
    thing.ChangeHp(0, false);
    thing.ChangeHp(90);
    EXPECT_EQ(thing.hp(), 100);
    thing.ChangeHp(-150);
    // A zero with a flag counts as one point, up to 31 and back to 30. The gain of 90 is reported
    // in full although the hit points stop at 100, and the blow of 150 is reported as ending at 0.
    EXPECT_THAT(heard, ElementsAre("healed 1", "hit 1 to 30", "healed 90", "hit 150 to 0"));

    thing.hitEvent = nullptr;
    thing.ChangeHp(-20);
    // Without a listener the change still applies, and here the value goes below zero.
    EXPECT_EQ(thing.hp(), -20);
}

TEST_F(LivingThing, BuffsStepUntilTheyEndAndThenReportIt) {
    Buff(1, BuffKind::kHp, {.HP = -4}, 1);
    Buff(2, BuffKind::kHpShare, {.PreHP = 0.35f});
    thing.CheckBuff();
    engine::Loop::RunFor(1.1f);
    thing.CheckBuff();
    thing.CheckBuff();
    Buff(1, BuffKind::kEverything, {.HP = -7});
    thing.CheckBuff();
    // The share is 35 of 100 at each step. Skill 1 runs out after its second and reports its end
    // at both later steps, until a new buff of the same skill takes its place, and its turn before
    // skill 2. From the cap of 100 the new one hits for 7, down to 93.
    EXPECT_THAT(heard, ElementsAre("hit 4 to 26", "healed 35", "ended 1", "healed 35", "ended 1", "healed 35",
                                   "hit 7 to 93", "healed 35"));
}

TEST_F(LivingThing, ABlockStopsHealingAndInstantBuffsButNoDrain) {
    Buff(1, BuffKind::kHp, {.HP = 10}, 0);
    Buff(2, BuffKind::kNoHealing);
    Buff(1, BuffKind::kHp, {.HP = 10}, 0);
    Buff(3, BuffKind::kHp, {.HP = 10});
    Buff(4, BuffKind::kHp, {.HP = -5});
    thing.CheckBuff();
    // A buff of zero seconds heals as it is added, 30 to 40. Once skill 2 blocks healing, the same
    // buff and the lasting one of skill 3 do nothing, but the drain still takes 5.
    EXPECT_THAT(heard, ElementsAre("healed 10", "hit 5 to 35"));
}

TEST_F(LivingThing, ALethalDrainEndsTheStep) {
    Buff(1, BuffKind::kHp, {.HP = -50});
    Buff(2, BuffKind::kHp, {.HP = 20});
    thing.CheckBuff();
    // The heal of 20 comes after the drain in the same step and must not bring the dead back.
    EXPECT_THAT(heard, ElementsAre("hit 50 to 0"));
    EXPECT_EQ(thing.hp(), 0);
}

TEST_F(LivingThing, AListenerMayCleanTheRecordInMidStep) {
    Buff(1, BuffKind::kHp, {.HP = -5});
    Buff(2, BuffKind::kHp, {.HP = 20});
    // Clean empties the buffs while CheckBuff is still going through them. The step has to stop
    // there: the 5 are lost, and the heal of 20 never comes.
    thing.hitEvent = [this] { thing.Clean(); };
    thing.CheckBuff();
    EXPECT_EQ(thing.hp(), 25);

    Buff(3, BuffKind::kInvincible);
    // A cleaned record takes no new effects, not even invincibility.
    EXPECT_FALSE(thing.invincible());
}

TEST_F(LivingThing, AnInterruptedBuffStopsWorking) {
    Buff(1, BuffKind::kRootedWithDef, {.Def = 9})->skillvo->itrpthitIds = "1201,1305";
    // 120 is the beginning of 1201 but not in the list, so ids must be compared whole and not as
    // pieces of text.
    thing.BeHitBy(120);
    EXPECT_TRUE(thing.HasStopMove());
    EXPECT_THAT(heard, IsEmpty());

    thing.BeHitBy(1305);
    EXPECT_FALSE(thing.HasStopMove());
    EXPECT_EQ(thing.TotalBuff(BuffKind::kDef), 0);
    thing.Die();
    // The interrupting hit and the death together report the end of skill 1 twice.
    EXPECT_THAT(heard, ElementsAre("ended 1", "ended 1"));
}

TEST_F(LivingThing, EachKindOfBuffCountsForItsOwnAttributes) {
    const SkillLevelVo values{.Hurt = 2,
                              .Ten = 7,
                              .Crit = 9,
                              .Def = 3,
                              .CritHurt = 4,
                              .Hit = 5,
                              .Dodge = 6,
                              .PreHurt = 12,
                              .PreCrit = 17,
                              .PreTen = 16,
                              .PreDef = 13,
                              .PreHit = 14,
                              .PreDodge = 15,
                              .Penetration = 10};
    const std::pair<int, std::vector<int>> cases[] = {
        {3, {3}},     {8, {}},  {12, {12}}, {18, {3, 7}}, {19, {5, 9}},
        {20, {2, 9}}, {21, {}}, {22, {3}},  {23, {6}},    {25, {2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17}},
    };
    for (const auto& [kind, expected] : cases) {
        // The same skill is used in every round, so the new buff replaces the last one and the
        // totals do not pile up.
        Buff(1, kind, values);
        // Each value above is the number of its attribute.
        for (int type = 1; type <= BuffKind::kEverything; ++type) {
            const bool counts = std::count(expected.begin(), expected.end(), type) > 0;
            EXPECT_EQ(thing.TotalBuffi(type), counts ? type : 0) << "kind " << kind << ", attribute " << type;
        }
    }
    Buff(2, BuffKind::kDef, {.Def = 0.75f});
    // The last kind of the loop still gives its Def of 3, to which 0.75 is added. TotalBuffi cuts
    // the fraction off.
    EXPECT_EQ(thing.TotalBuff(BuffKind::kDef), 3.75f);
    EXPECT_EQ(thing.TotalBuffi(BuffKind::kDef), 3);
}

}  // namespace

}  // namespace nightreap
