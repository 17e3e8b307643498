/*
 * Checks how a monster is knocked back and how it rises into the fight. A hit plays an act on the
 * monster's own hit skill, which moves it, locks it and borrows a pooled effect. A birth holds and
 * protects the monster while it climbs out of the ground, and for a boss it also takes the camera
 * and announces start and end.
 */
#include "battle/firing_range.hpp"
#include "battle/skills/birth_skill.hpp"
#include "battle/skills/props_hit.hpp"
#include "engine/render/camera.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/hubs.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

constexpr int kFlinch = 1;
/// Ten units a second backwards, for 0.3 seconds.
constexpr int kKnockBack = 3;

class Hits : public FiringRange {
protected:
    Dummy& monster = AddDummy(Tags::MONSTER, 0, 0);
    BaseSkill& hit = *monster._skillHit;
};

TEST_F(Hits, AWallShortensOneKnockBackAndNotTheNext) {
    AddWall(-2);
    hit.JustHit(kKnockBack);
    // A full push is 3 units in 0.3 seconds. The wall at -2 ends it at -1 after a tenth of a
    // second, and the later one from z 9 must again reach 6.
    Wait(0.14f);
    EXPECT_FALSE(hit.playing);
    EXPECT_NEAR(monster.Place().z, -1, 0.01f);

    monster.Host().SetPosition({0, 0.1f, 9});
    hit.JustHit(kKnockBack);
    Wait(0.26f);
    EXPECT_TRUE(hit.playing);
    Wait(0.1f);
    EXPECT_NEAR(monster.Place().z, 6, 0.01f);
    EXPECT_EQ(Shown("impact_blood").size(), 1u) << "The second hit reuses the pooled effect";
}

TEST_F(Hits, ASecondHitPlaysInFullAndLeavesNoLockBehind) {
    hit.JustHit(kFlinch);
    Wait(0.1f);
    hit.JustHit(kKnockBack);
    Wait(0.26f);
    // The second hit replaces the first and its lock, so there is one lock, not two, until its own
    // 0.3 seconds are over.
    EXPECT_EQ(monster.locks, 1);
    Wait(0.1f);
    EXPECT_EQ(monster.locks, 0);

    hit.JustHit(77777);
    EXPECT_EQ(std::pair(monster.locks, hit.playing), std::pair(0, false));
}

TEST_F(Hits, APropShowsTheEffectButStaysWhereItIs) {
    auto& propsHit = monster.Host().Add<PropsHit>();
    // Gives the new component a frame to start before it is hit.
    Wait(0.02f);
    propsHit.JustHit(kKnockBack);
    Wait(0.2f);
    EXPECT_EQ(monster.Place().z, 0);
    EXPECT_EQ(Shown("impact_blood").size(), 1u);
    propsHit.Stop();
    EXPECT_TRUE(Shown("impact_blood").empty());
}

class Births : public Hits {
protected:
    void Begin(int type) {
        SceneManager::Instance().CurrentSence = Make<GameScene>();
        // Appearances are noted in order, true at the start and false at the end. An ordinary
        // monster adds nothing.
        DelegateFuben::Instance().AddToAppear({&monster, [this](bool appears) { announced.push_back(appears); }});
        const auto record = Make<MonsterVo>();
        record->Type = type;
        monster.SetDataVo(record);
        monster.Height = 4;
        monster.Host().SetPosition({3, -2, 3});
        auto& birth = monster.Host().Add<BirthSkill>();
        // Type, height, position and these two values have to be in place before OnStart, which
        // begins the birth.
        birth.aniTime = 3;
        birth.unLockEvent = {&monster, &Character::UnLockEvent};
        birth.OnStart();
    }

    std::vector<bool> announced;
};

TEST_F(Births, AnOrdinaryOneHoldsTheMonsterASecondLongerThanItRisesAndAnnouncesNoBoss) {
    Begin(MonsterType::TYPE0);
    // Rising takes 3 seconds and the hold 4, so the monster stands at ground height here but is
    // still locked and protected.
    Wait(3.9f);
    EXPECT_EQ(monster.Place(), Vec3(3, 0.1f, 3));
    EXPECT_TRUE(monster.Protected && monster.IsBirth && monster.locks == 1);
    Wait(0.2f);
    EXPECT_FALSE(monster.Protected || monster.IsBirth || monster.locks != 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Births, ABossBorrowsTheCameraWhileItRises) {
    Node& camera = Node::Create("camera");
    camera.tag = "MainCamera";
    camera.Add<engine::Camera>();
    camera.Add<CameraFollow>().target = Node::Create("player");
    Begin(MonsterType::TYPE1);
    Wait(2.9f);
    // The camera stands 5 units in front of the monster at its full height of 4 and looks at half
    // of it, from (3, 4, 8) towards (3, 2, 3).
    EXPECT_LT(glm::distance(camera.Position(), Vec3(3, 4, 8)), 0.05f);
    EXPECT_LT(engine::Angle(camera.Forward(), {0, -2, -5}), 1);
    Wait(2);
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
    // The camera is back at its following height before the boss is released, which happens at 5
    // seconds, one later than for an ordinary monster.
    EXPECT_NEAR(camera.Position().y, 9, 0.05f);
    EXPECT_TRUE(monster.IsBirth);
    Wait(0.2f);
    EXPECT_FALSE(monster.IsBirth);
}

}  // namespace
}  // namespace nightreap
