/*
 * Checks the damage formulas, passives, buffs and final score against sums done by hand. The
 * fixture puts in round coefficients, writes its own level row for one monster and replaces the
 * random source, so each result is exact. Shot and Bite return the damage of one hit between the
 * player and that monster. They do not take it off anyone's hit points, so several can follow each
 * other in a test. The fixture starts at the lowest draw, which makes the band 20% of the
 * attacker's base attack.
 */
#include "battle/firing_range.hpp"
#include "engine/core/random.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

constexpr int kShambler = 1001;

Shared<SkillVo> SkillOf(SkillTemplate row, SkillLevelVo level) {
    const auto skill = Make<SkillVo>(SkillVo{std::move(row)});
    // Only level 1 gets values, so a skill set to another level has none to work with.
    skill->levs.Set(1, Make<SkillLevelVo>(level));
    return skill;
}

/// The player has 100 attack and a monster 20 defence, so a shot deals 80 and a band of 20 to below 50.
class CombatMaths : public testing::Test {
protected:
    CombatMaths() {
        // The coefficients are substituted before the tables load, and the maths starts after
        // both.
        support::SubstituteTable("zombiecoefficient", OrderedMap<std::string, float>{{"combat", 0.25f},
                                                                                     {"combat2", 1},
                                                                                     {"killTime", 2},
                                                                                     {"mstbjAct", 3},
                                                                                     {"skillCfct", 0.5f},
                                                                                     {"score1", 1000},
                                                                                     {"score2", 10},
                                                                                     {"score3", 2}});
        support::LoadShippedTables();
        maths.Start();
        *row = {.HP = 1000, .Attack = 200, .Def = 20, .Hit = 10};
        // The monster keeps reading this same row, so a test that changes row->Def or row->Crit
        // changes the monster.
        MonsterManager::Instance().monsterDict.At(kShambler)->levDict.Set(1, row);
        monster = MonsterManager::Instance().GetMonsterVo(kShambler, 1);
        monster->LType = LiveThingType::Monster;
        player->SetAttack(100);
        player->SetMaxHp(1000);
        player->SetHp(500);
        player->SetCritHurt(2);
        player->hit = 10;
        Roll(0);
    }

    /// Every draw lands at that fraction of its range.
    static void Roll(double fraction) {
        engine::Random::Replace([fraction] { return fraction; });
    }

    static void Buff(LiveThingVo& bearer, int kind, SkillLevelVo level) {
        bearer.AddBuff(
            Make<BufferVO>(BufferVO{.levelVo = Make<SkillLevelVo>(level), .type = kind, .time = 9, .skillid = kind}));
    }

    int Shot(const Shared<SkillVo>& skill = {}) { return maths.GetFlightResult(player, monster, skill)->damage; }
    int Bite() { return maths.GetFlightResult(monster, player, {})->damage; }

    FightCalculate& maths = FightCalculate::Instance();
    Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    Shared<MonsterLevelVO> row = Make<MonsterLevelVO>();
    Shared<MonsterVo> monster;
};

TEST_F(CombatMaths, AShotDealsTheDifferenceAndABandOfTheBaseAttack) {
    EXPECT_EQ(maths.GetFlightResult(player, monster, {})->hitedhp, 900);
    Roll(0.999);
    // 80 plus 20 plus 0.999 of 30 is 129.97, cut to 129.
    EXPECT_EQ(Shot(), 129);

    Roll(0);
    player->attributeVo->attack = 50;
    // 150 attack less 20 defence is 130, plus 20 from the base attack of 100.
    EXPECT_EQ(Shot(), 150) << "A bonus does not widen the band";
    player->penetration = 0.5f;
    // Half of 130 is 65, plus the 20.
    EXPECT_EQ(Shot(), 85);
    row->Def = 999;
    // The difference stops at 0 when the defence is higher, and the band remains.
    EXPECT_EQ(Shot(), 20);
}

TEST_F(CombatMaths, EvasionMakesShotsMissAndResistanceLeavesAtLeastOne) {
    const auto gun = SkillOf({.Resistance = 3}, {});
    // Resistance 3 in the skill's row points to anti_3, which takes a quarter of 100. A shot
    // without a skill is not reduced.
    monster->LiveThingVo::anti_3 = 0.25f;
    EXPECT_EQ(Shot(gun), 75);
    EXPECT_EQ(Shot(), 100);
    monster->LiveThingVo::anti_3 = 1;
    row->Dodge = 10;
    // With 10 hit against 10 dodge half of the draws land: 0.49 does and 0.5 no longer does.
    Roll(0.49);
    EXPECT_EQ(Shot(gun), 1);
    Roll(0.5);
    EXPECT_EQ(Shot(gun), 0);
    Roll(0);
    player->hit = 0;
    EXPECT_EQ(Shot(), 0);
}

TEST_F(CombatMaths, ThreeCriticalAgainstOneIsCriticalOnDrawsUpToFifty) {
    player->SetCrit(3);
    row->AntiCrit = 1;
    // 3 against 1 gives (3 - 1) / (3 + 1), or 50%. The draw counts in whole percent, so 0.505 is
    // 50 and still critical, while 0.515 is 51 and is not. Either way the band adds 35, for 115,
    // which a critical hit doubles.
    Roll(0.505);
    EXPECT_EQ(Shot(), 230);
    EXPECT_TRUE(maths.KillMonster());
    Roll(0.515);
    EXPECT_EQ(Shot(), 115);
    EXPECT_FALSE(maths.KillMonster());

    Roll(0);
    row->AntiCrit = 3;
    // Equal values leave no chance at all, even on the lowest draw.
    EXPECT_EQ(Shot(), 100);
    row->Crit = 1;
    // The player has nothing against criticals yet, so the bite is one: 200 plus 40, times the
    // table's 3.
    EXPECT_EQ(Bite(), 3 * 240);
    player->attributeVo->ten = 1;
    EXPECT_EQ(Bite(), 240);
}

TEST_F(CombatMaths, ASkillAlwaysLandsAndLosesAPowerOfTheDefence) {
    const auto skill = SkillOf({.skillType = 1, .Resistance = 1}, {.Att = 350});
    monster->LiveThingVo::anti_1 = 1;
    player->hit = 0;
    row->Def = 400;
    // The defence is raised to the table's 0.5 and taken as a percentage: the root of 400 is 20,
    // and 350 less 20% is 280. The root of 40000 is 200, which leaves 0 and not a negative amount.
    EXPECT_EQ(Shot(skill), 280);
    row->Def = 40000;
    EXPECT_EQ(Shot(skill), 0);
    skill->level = 2;
    row->Def = 0;
    EXPECT_EQ(Shot(skill), 0);
}

TEST_F(CombatMaths, BuffsCountOnlyForTheSideThatTheyServe) {
    player->SetDef(40);
    player->attributeVo->def = 10;
    Buff(*player, BuffKind::kEverything, {.Hurt = 7, .Def = 5, .PreHurt = 0.5f, .PreDef = 0.5f});
    Buff(*monster, BuffKind::kDef, {.Def = 30});
    // The attack is 100 x 1.5 + 7 = 157, against a defence of 20 + 30.
    EXPECT_EQ(Shot(), 157 - 50 + 20);
    // The player's defence is 40 x 1.5 + 10 + 5 = 75.
    EXPECT_EQ(Bite(), 200 - 75 + 40);

    const auto rival = Make<PlayerBaseVo>();
    rival->LType = LiveThingType::OtherPlayer;
    rival->SetAttack(300);
    rival->SetDef(57);
    // With a hit value of 0 the rival would miss.
    rival->hit = 1;
    EXPECT_EQ(maths.GetFlightResult(rival, player, {})->damage, 300 - 75 + 60);
    EXPECT_EQ(maths.GetFlightResult(player, rival, {})->damage, 157 - 57 + 20);
}

TEST_F(CombatMaths, TheInvincibleAndThoseHitByNobodyKeepTheirHitPoints) {
    Shot();
    // The shot before this must not leak into the result of a hit without an attacker.
    EXPECT_EQ(maths.GetFlightResult({}, player, {})->hitedhp, 500);
    Buff(*player, BuffKind::kInvincible, {});
    EXPECT_EQ(Bite(), 0);
}

TEST_F(CombatMaths, PassivesStealThenAbsorbThenReflect) {
    // The steal is worked out on the full 100 and gives 30. Then 40 is absorbed, which leaves 60.
    // That meets the Condition of 60 but not 61, so 10% of 60, or 6, is reflected.
    player->AddPassiveSkill(SkillOf({.Type = SkillType::TYPE_102}, {.Result = 30, .Condition = 100}));
    monster->AddPassiveSkill(SkillOf({.Type = SkillType::TYPE_101}, {.Result = 90, .Condition = 61}));
    monster->AddPassiveSkill(SkillOf({.Type = SkillType::TYPE_101}, {.Result = 10, .Condition = 60}));
    monster->AddPassiveSkill(SkillOf({.Type = SkillType::TYPE_100}, {.Result = 40}));
    EXPECT_EQ(Shot(), 60);
    EXPECT_EQ(player->hp(), 500 + 30 - 6);
}

TEST_F(CombatMaths, ALastStandBuffsOneWhoWasAlreadyLowWhenHit) {
    Node::Create("player").Add<Dummy>().SetDataVo(player);
    player->AddPassiveSkill(SkillOf({.Type = SkillType::TYPE_104, .EffectCd = 5}, {.Def = 100, .Condition = 30}));
    // The limit is 30% of 1000. At 301 the bite finds the player above it and gives no buff; at
    // 300 it does, but the defence of 100 first counts in the next bite.
    player->SetHp(301);
    Bite();
    player->SetHp(300);
    EXPECT_EQ(Bite(), 240);
    EXPECT_EQ(Bite(), 140);
}

TEST_F(CombatMaths, TheScoreCountsHealthTheLastStreakAndTime) {
    engine::Loop::RunFor(5);
    // The 5 seconds before this must not count in the score's time.
    maths.Reset();
    std::vector<int> streaks;
    // A pause of less than 2 s continues the streak, and the pause of 4 s starts it again at 1.
    for (const float pause : {1.f, 1.f, 1.5f, 4.f, 1.f}) {
        engine::Loop::RunFor(pause);
        maths.KillMonster();
        streaks.push_back(maths.maxKill);
    }
    EXPECT_THAT(streaks, testing::ElementsAre(1, 2, 3, 1, 2));

    // Half health gives 500, the last streak of 2 gives 20, and 8 whole seconds of 8.5 cost 2
    // each.
    const int score = 500 + 20 - 16;
    for (const auto& [star2, star3, stars] : {std::array{0, score, 3}, {score, score + 1, 2}, {score + 1, 900, 1}}) {
        maths.FightOver(0.5f, star2, star3);
        EXPECT_EQ(maths.FinalScore()->star, stars);
    }
    EXPECT_EQ(maths.FinalScore()->score, score);
    EXPECT_EQ(maths.FinalScore()->maxKill, 2);
    engine::Loop::RunFor(5);
    maths.FightOver(0, 5, 9);
    // 0 + 20 - 26 would be negative, and the score stops at 1.
    EXPECT_EQ(maths.FinalScore()->score, 1);
}

}  // namespace
}  // namespace nightreap
