/*
 * Checks a turret, crumbling scenery and the blending of a figure's run clips. The turret is put
 * together by hand from two nodes and a monster's record, then tested as a target and as something
 * that aims. The first two tests run inside a fight, while the last needs just a figure and the
 * engine loop, which it steps itself.
 */
#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/animation/player_animation.hpp"
#include "battle/characters/bystanders.hpp"
#include "battle/characters/stutterer_td.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

using Emplacement = CombatTest;

TEST_F(Emplacement, ATurretStaysPutTurnsItsHeadAndDrawsTheMonsters) {
    EnterFight();
    Node& body = Node::Create("turret");
    body.SetPosition(kGroundCentre + Vec3(0, 0, 15));
    // The turn is checked on this child node, whereas the body has to keep its place.
    const Node& head = Node::Create("100801000001_a_skin", body);
    const Ref<StuttererTD> turret = body.Add<StuttererTD>();
    const Shared<MonsterVo> record = MonsterManager::Instance().GetMonsterVo(kShambler, 1);
    record->SetMaxHp(record->hp());
    turret->SetDataVo(record);
    const Ref<Character> monster = Spawn({.at = {4, 15}});

    const Vec3 target = monster->Host().Position();
    EXPECT_FALSE(turret->IsAiming(target));
    turret->RotateTo(target, {}, 0);
    Wait(1);
    EXPECT_TRUE(turret->IsAiming(target));
    // The monster is east of the turret, at +x, yet the head's forward axis ends up at -x: the
    // head aims with its back.
    EXPECT_LT(head.Forward().x, -0.99f);
    EXPECT_EQ(PlaceOf(*turret), Vec2(0, 15));
    EXPECT_EQ(monster->GetState<BaseAIController>()->curTarget, turret.Get());

    Strike(*turret, 9000);
    // The fall shows in the list at once, leaving one entry, while the turret object takes about
    // another second to go.
    EXPECT_EQ(BaseAIController::playerList().size(), 1u);
    Wait(1.1f);
    EXPECT_FALSE(turret);
}

TEST_F(Emplacement, CrumblingSceneryPlaysItsLaterClipsOneASecond) {
    EnterFight();
    const Ref<Node> wall = ResourcesManager::Instance().InstantiateTemplate("battle/CrumblingWall");
    const auto isPlaying = [&](int clip) {
        return wall->Get<engine::ClipPlayer>()->StateOf(fmt::format("crumbling_wall:clip{}", clip)).enabled;
    };
    // The half second puts the checks between the starts. Clip 2 is off at 4.5 and on at 5.5
    // seconds, clip 3 is off at 5.5 and on at 6.5, and clip 5 is on at 8.5.
    Wait(4.5f);
    EXPECT_FALSE(isPlaying(1));
    for (int clip = 2; clip <= 5; ++clip) {
        EXPECT_FALSE(isPlaying(clip));
        Wait(1);
        EXPECT_TRUE(isPlaying(clip));
    }
    Wait(3);
}

TEST(PlayerAnimation, BlendsFromIdleToTheBestRunAndTwistsOnlyTheLegs) {
    const Ref<Node> figure = ResourcesManager::Instance().InstantiateTemplate("battle/ClipFigure");
    const PlayerAnimation& animation = *figure->Get<PlayerAnimation>();
    const auto weightOf = [&](const char* clip) {
        return animation.animationComponent->StateOf(std::string("human_moves:") + clip).weight;
    };
    // Moves the figure for 60 steps of 0.02, or 1.2 seconds. No velocity is handed over, so the
    // animation has to work it out from the change of place, which for {4, 0, 1} is 0.08 and 0.02
    // a step.
    const auto travel = [&](Vec3 velocity) {
        for (int step = 0; step < 60; ++step) {
            figure->Translate(velocity * 0.02f);
            engine::Loop::RunFrame(0.02f);
        }
    };

    travel({});
    EXPECT_NEAR(weightOf("idle"), 1, 0.01f);
    travel({4, 0, 1});
    EXPECT_NEAR(weightOf("idle"), 0, 0.01f);
    EXPECT_NEAR(weightOf("strafe_right"), 1, 0.01f);

    travel({0, 0, 4});
    // Running straight ahead gives the rotation against which the twist is measured.
    const Quat legs = animation.rootBone->Rotation();
    // Same speed of 4, but 30 degrees to the right: 2 / 3.464 is the tangent of 30. The forward
    // run is still the best clip, and the legs make up the angle.
    travel({2, 0, 3.464f});
    EXPECT_NEAR(weightOf("advance"), 1, 0.01f);
    EXPECT_NEAR(engine::EulerOf(animation.rootBone->Rotation() * glm::inverse(legs)).y, 30, 10);
}

}  // namespace
