/*
 * Runs the battle scene through its course: rows of monsters spawn in waves, a cleared area opens
 * its gate, drops and trial guns change the player, and the fight ends by a win, a death or
 * leaving. Most tests call Begin, which replaces the map's areas with short ones built by Row and
 * restarts the scene. AwaitAlive and KillOne then move the waves forward. Trial guns alter the
 * shared role data, so those tests note the attack value first and compare it at the end.
 */
#include "battle/scenes/n_game_sence.hpp"

#include <gmock/gmock.h>

#include "battle/ai/base_ai_controller.hpp"
#include "battle/drops/drop_manager.hpp"
#include "engine/core/time.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "support/combat_test.hpp"

namespace nightreap {
namespace {

using namespace support;
using engine::Time;
using testing::ElementsAre, testing::FloatNear;

constexpr int kSkillCarrier = 1102;
using Rows = std::vector<AreaMonsterVO>;

/// A row whose monsters rise far from the player.
AreaMonsterVO Row(int wave, int num, float inval = 0.1f, int leastMonster = 0, int kind = kShambler) {
    // Rows with the same `times` form one wave. `inval` is the pause before each monster, so a
    // test that passes 999 gets no monsters while it runs.
    return {.id = kind,
            .level = 1,
            .num = num,
            .vet = "50,0,50",
            .maxDis = 4,
            .inval = inval,
            .times = wave,
            .leastMonster = leastMonster};
}

class BattleScene : public CombatTest {
protected:
    static NGameSence& Scene() { return *CurrentScene().As<NGameSence>(); }
    static const PlayerBaseVo& Me() { return *RoleManager::Instance().roleBaseInfo(); }
    static size_t Alive() { return Scene().MonsterDic.size(); }

    /// Restarts the fight with an area for each list of rows. The first one's gate lies east of the player.
    void Begin(const std::vector<Rows>& areas) {
        Node& gates = Node::Create("door");
        Node::Create("door1", gates).SetPosition({34, 0, 30});
        Node::Create("lock1", gates).SetPosition({36, 0, 30});
        // Copied by value, since clearing the areas below may free the one that CurArea points to.
        const AreaVO ground = *Scene().CurArea;
        Scene().CurMapVO->areas.clear();
        for (const Rows& rows : areas) {
            const auto area = Make<AreaVO>(ground);
            Scene().CurMapVO->areas.push_back(area);
            area->id = static_cast<int>(Scene().CurMapVO->areas.size());
            // Ids count from 1 and give the names of gate and lock. Nodes exist for the first area
            // only.
            area->doorname = fmt::format("door{}", area->id);
            area->lockname = fmt::format("lock{}", area->id);
            for (const AreaMonsterVO& row : rows) area->monsters.push_back(Make<AreaMonsterVO>(row));
        }
        Scene().ReEnterScence();
        // The wave total comes from the last row, so each list needs at least one row and must end
        // with its highest wave. It is set before spawning starts.
        for (const auto& area : Scene().CurMapVO->areas) area->totalTimes = area->monsters.back()->times;
        Scene().StartShowMonster();
    }

    void AwaitAlive(size_t count) {
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(WaitUntil([&] { return Alive() == count; }, 5)) << Alive();
    }

    void KillOne() {
        // Needs at least one living monster. It waits for the birth to finish, because the blow is
        // meant for a monster that has fully risen.
        const Ref<Character> monster = Scene().MonsterDic.Values().at(0);
        WaitUntil([&] { return monster->birthed; }, 5);
        Strike(*monster, 100'000);
        Frame();
    }

    int Count(const char* name) const {
        const std::string tree = Tree();
        int count = 0;
        // Counts every occurrence in the printed tree, also inside longer names: NPC_ finds NPC_2
        // and NPC_3 alike.
        for (size_t at = tree.find(name); at != std::string::npos; at = tree.find(name, at + 1)) ++count;
        return count;
    }
};

TEST_F(BattleScene, RowsSpawnByTheirClockAndAnUnknownTypeStillCounts) {
    EnterFight();
    AreaMonsterVO slow = Row(1, 3, 2);
    slow.delay = 1;
    // Each slow monster takes 2 seconds of interval and then 1 of delay, so they appear at 2, 5
    // and 8, and the row is done at 9. The unknown type 777 uses up its 1 second without adding
    // anyone, and the last monster follows half a second later, at 10.5.
    Begin({{slow, Row(1, 1, 1, 0, 777), Row(1, 1, 0.5f)}});
    Scene().StoAllAI(true);
    const float start = Time::Now();
    std::vector<float> times;
    while (times.size() < 4 && WaitUntil([&] { return Alive() > times.size(); }, 4))
        times.push_back(Time::Now() - start);
    EXPECT_THAT(times,
                ElementsAre(FloatNear(2, 0.1f), FloatNear(5, 0.1f), FloatNear(8, 0.1f), FloatNear(10.5f, 0.15f)));
}

TEST_F(BattleScene, AWaveFollowsWhenFewAreLeftAndTheGateLeadsOnOnceForPlayerAndFriends) {
    EnterFight();
    Begin({{Row(1, 3, 0.1f, 1), Row(2, 1)}, {Row(1, 1)}, {Row(1, 1)}});
    AwaitAlive(3);
    KillOne();
    EXPECT_EQ(Scene().CurMonsterTimes(), 2);
    KillOne();
    AwaitAlive(2);
    KillOne();
    // One monster is still alive here, so the gate must stay shut. The fourth kill, three from the
    // first wave and one from the second, opens it.
    EXPECT_FALSE(Scene().CanNextArea);
    KillOne();
    Wait(0.4f);
    EXPECT_TRUE(Scene().CanNextArea);
    EXPECT_EQ(Scene().SkillMonsterNum, 4);
    EXPECT_FLOAT_EQ(Find("door1")->Position().y, -5);
    EXPECT_GT(Scene().mArrow->Forward().x, 0.99f);

    const auto ally = Make<PlayerBaseVo>(Me());
    ally->id = 77;
    Scene().OnAddPlayer(ally);
    FriendManager::Instance().FightFriends = {ally};
    Node& robot = Scene().PlayerDic.At(77)->Host();
    robot.tag = Tags::PLAYER;
    // Player and friend stand 0.7 to either side of the lock and pass it together. A third area
    // exists so that a double advance would show up as id 3.
    robot.SetPosition({36, 0, 30.7f});
    ThePlayer().SetPosition({36, 0, 29.3f});
    Wait(0.4f);
    EXPECT_EQ(Scene().CurArea->id, 2);
    EXPECT_FALSE(Scene().CanNextArea || IsShown("lock1"));
    EXPECT_FLOAT_EQ(Find("door1")->Position().y, 0);
    EXPECT_NEAR(glm::distance(robot.Position(), kGroundCentre), 3, 0.2);
}

TEST_F(BattleScene, TheDifficultyRaisesTheMonstersAndPicksTheDrops) {
    StageSave({.level = 30, .clearedUpTo = 104, .clearedDifficulty = 2});
    GoHome();
    SceneManager::Instance().CurFubenLevel = 2;
    SceneManager::Instance().RequestEnterScence(1, 102);
    ASSERT_TRUE(WaitUntil([] { return !CurrentScene()->MonsterDic.empty(); }));
    const MapVO& map = *Scene().CurMapVO;
    const Shared<MonsterVo> first = Scene().MonsterDic.At(101)->DataVo().As<MonsterVo>();
    // The expected health is asked of the manager at the map's base level plus its `middle` value,
    // so the test keeps up with changed tables.
    EXPECT_EQ(first->maxHp(), MonsterManager::Instance().GetMonsterVo(first->Id, map.bastLevel + map.middle)->hp());
    EXPECT_EQ(DropManager::Instance().dropId, map.dropid1);
    EXPECT_TRUE(Scene().tryWeaponDic.empty()) << "trials end at level 10";
}

TEST_F(BattleScene, ASpawnPointStaysOnThisSideOfAWall) {
    EnterFight();
    // Starting values lie outside the ground, so the first point replaces both. Around z 22 with a
    // reach of 4, points may go up to 26 but not down to 18, as the wall keeps them above 20.
    float northmost = -99, southmost = 99;
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = NGameSence::GetRandomPos({30, 0, 22}, 4, 4);
        northmost = std::max(northmost, point.z);
        southmost = std::min(southmost, point.z);
    }
    EXPECT_NEAR(northmost, 26, 0.1);
    EXPECT_GT(southmost, 20);
}

TEST_F(BattleScene, TheArrowPointsAtTheLastMonsterWhileAllAreFar) {
    EnterFight();
    Spawn({.at = {12, 0}, .still = true});
    Spawn({.at = {0, 15}, .still = true});
    Wait(0.1f);
    EXPECT_TRUE(Scene().mArrow->IsActive());
    // The arrow picks the monster added last, though it is 15 away and the other 12. One at 8 is
    // near enough to hide the arrow.
    EXPECT_GT(Scene().mArrow->Forward().z, 0.99f);
    Spawn({.at = {-8, 0}, .still = true});
    Wait(0.1f);
    EXPECT_FALSE(Scene().mArrow->IsActive());
}

TEST_F(BattleScene, LeavingJustAfterTheLastKillOrDuringABossesEntranceLeavesNothingBehind) {
    EnterFight();
    Begin({{Row(1, 1)}});
    AwaitAlive(1);
    KillOne();
    Spawn({.kind = kBailiff, .rises = true});
    Await("BoosAppearPanel", 0.3f);
    EXPECT_TRUE(BaseAIController::isStop());
    // Holding the old scene keeps the object alive after the change, so any delayed step of it
    // could still run and would be caught by the last check.
    const Shared<GameScene> keptAlive = CurrentScene();
    SceneManager::Instance().EnterHomeScence();
    Wait(3);
    EXPECT_FALSE(IsShown("FightOverPanel") || IsShown("BoosAppearPanel") || IsShown("BossEffectMask"));
}

TEST_F(BattleScene, ASubmissionThatIsStillUnansweredDoesNotDoubleTheResult) {
    EnterFight();
    Scene().SubmitFuben();
    Scene().SubmitFuben();
    Wait(1);
    EXPECT_EQ(Count("FightOverPanel"), 1);
}

TEST_F(BattleScene, TrialsComeInOrderAndASecondGunGetsItsOwnFullTime) {
    EnterFight();
    Begin({{Row(1, 2, 999, 0, kGunrunner), Row(1, 1, 999, 0, kSkillCarrier)}});
    Scene().MakeTryEquip();
    ASSERT_EQ(Scene().tryWeaponDic.size(), 3u);
    // Two guns are on offer for three drops. The third drop must neither show an effect nor touch
    // the third entry, whose status stays 0.
    for (int i = 0; i < 3; ++i) Scene().WeaponDrop({40, 0, 40}, MonsterType::TYPE6);
    EXPECT_EQ(Count("weaponDropEffect"), 2);
    EXPECT_EQ(Scene().tryWeaponDic[2]->status, 0);

    const int attack = Me().attack();
    Scene().TryWeaponDrop(0);
    const int withFirst = Me().attack();
    Wait(20);
    Scene().TryWeaponDrop(1);
    // The second gun replaces the first: attack moves by the difference of the two weapons, not by
    // the sum.
    EXPECT_EQ(Me().attack() - withFirst,
              Scene().tryWeaponDic[1]->weaponVo->attack - Scene().tryWeaponDic[0]->weaponVo->attack);
    // The first gun's 30 seconds would end 10 seconds into this wait. The second has 8.5 left
    // after it, shown rounded up as 9.
    Wait(21.5f);
    EXPECT_EQ(Text("TryWeaponTimer/labMessage"), "00:09");
    AwaitGone("TryWeaponTimer", 9);
    EXPECT_EQ(Me().attack(), attack);
}

TEST_F(BattleScene, ARevivedPlayerOwesNothingForTheTrialGunThatWasHeld) {
    EnterFight({.cash = 25});
    Begin({{Row(1, 2, 999, 0, kGunrunner)}});
    Scene().MakeTryEquip();
    const int attack = Me().attack();
    Scene().TryWeaponDrop(0);
    Wait(0.1f);
    Strike(ThePlayer(), 100'000);
    Await("ReLifePanel", 3.2f);
    Tap("btnCash");
    AwaitGone("ReLifePanel");
    EXPECT_EQ(Me().attack(), attack);
    EXPECT_THAT(BaseAIController::playerList(), ElementsAre(Scene().Player));
    // Another trial is taken and closed at once. Attack must come back to the starting value,
    // which it would miss if the first gun's bonus were taken off twice.
    Scene().TryWeaponDrop(1);
    Scene().CheckTryEquip();
    EXPECT_EQ(Me().attack(), attack);
}

TEST_F(BattleScene, ATrialGunLeavesNoTraceWhenTheFightIsWonOrLeftWithIt) {
    EnterFight({.level = 8, .clearedUpTo = 101});
    const int attack = Me().attack(), gun = Me().gunBodyId;
    for (const bool isWon : {true, false}) {
        Begin({{Row(1, 1, 999, 0, kGunrunner)}});
        Scene().MakeTryEquip();
        Scene().TryWeaponDrop(0);
        Wait(1);
        isWon ? Scene().SubmitFuben() : Scene().LeaveFight();
        // Outlasts the 30 seconds of a trial, so a timer still running from the finished fight
        // would have fired by now.
        Wait(31);
        EXPECT_EQ(Me().attack(), attack) << isWon;
        EXPECT_EQ(Me().gunBodyId, gun) << isWon;
        EnterProvingGround(*this);
    }
}

TEST_F(BattleScene, AtMostFourNPCsStandByAndARepeatedOneGoes) {
    EnterFight();
    // 1 and 2 arrive, the repeated 1 leaves, 3 and 4 join, and 5 is turned away. 2, 3 and 4
    // remain, so the place of 1 is not given out again.
    for (const int id : {1, 2, 1, 3, 4, 5}) Scene().OnAddNPC(Make<NPCVo>(NPCVo{.id = id, .x = 28u + id, .y = 33}));
    Frame();
    EXPECT_EQ(Count("NPC_"), 3);
    EXPECT_FALSE(IsShown("NPC_1") || IsShown("NPC_5"));
    Snap("npcs");
}

}  // namespace
}  // namespace nightreap
