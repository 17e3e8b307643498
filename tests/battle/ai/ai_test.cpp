/*
 * Puts characters under computer control and checks, as game time passes, where they go and whom
 * they go for: monsters, runners, the player with auto-fight switched on, and a friend fighting
 * beside the player. A test enters a fight, spawns its characters at places measured from the
 * ground centre, lets time run with Wait or WaitUntil, and then reads places, targets and health.
 * The steps within a test build on each other, so a later check relies on where the earlier ones
 * left everybody.
 */
#include "battle/ai/friend_ai_controller.hpp"
#include "battle/characters/other_player_character.hpp"
#include "battle/characters/outfitting.hpp"
#include "battle/drops/drop_manager.hpp"
#include "engine/animation/animator.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

constexpr int kGrenade = 20001;
constexpr int kThickSkin = 20025;

class AI : public CombatTest {
protected:
    /// Enters the fight again with a friend who is as strong as the player and has these skills equipped.
    Ref<Character> BringFriend(std::initializer_list<int> skillIds) {
        const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
        const auto record = Make<PlayerBaseVo>(*player);
        // The id is the key of the PlayerDic lookup below, so the copy must not keep the player's
        // own.
        record->id = player->id + 1;
        record->skillList.clear();
        for (const int id : skillIds) {
            // Cloning keeps the status change off the record that SkillManager holds for this
            // skill.
            record->skillList.push_back(SkillManager::Instance().GetSkillVOByTypeId(id)->Clone());
            record->skillList.back()->status = 1;
        }
        // Has to be set before the fight is entered again, because the friend is expected in the
        // new scene as soon as it is there.
        FriendManager::Instance().FightFriends = {record};
        EnterProvingGround(*this);
        return CurrentScene()->PlayerDic.At(record->id);
    }
};

TEST_F(AI, AMonsterSleepsBeyondItsSightUntilItIsHit) {
    EnterFight();
    const Ref<Character> monster = Spawn({.at = {0, 10}});
    // The monster stands 10 away and sees 8 far, so the player is out of its sight by 2.
    monster->DataVo().As<MonsterVo>()->TraceArea = 8;
    Wait(3);
    EXPECT_EQ(PlaceOf(*monster), Vec2(0, 10));
    Strike(*monster, 1);
    Wait(2);
    EXPECT_LT(PlaceOf(*monster).y, 9);
}

TEST_F(AI, APauseStopsRunnersAndAgentsWhereTheyAre) {
    EnterFight();
    const Ref<Character> runner = Spawn({.kind = kRunner, .at = {0, 28}});
    Tap("btnAutoAttack");
    Wait(0.5f);
    CurrentScene()->StoAllAI(true);
    Wait(0.2f);
    // Both places are taken a moment after the pause, so the comparison covers a full second of
    // standing still.
    const Vec2 monsterPlace = PlaceOf(*runner);
    const Vec2 playerPlace = PlaceOf(ThePlayer());
    // Shows that auto-fight had the player moving before the pause; otherwise the equality below
    // would prove nothing.
    EXPECT_GT(playerPlace.y, 1);
    Wait(1);
    EXPECT_EQ(PlaceOf(*runner), monsterPlace);
    EXPECT_EQ(PlaceOf(ThePlayer()), playerPlace);

    CurrentScene()->StoAllAI(false);
    Wait(0.5f);
    EXPECT_LT(PlaceOf(*runner).y, monsterPlace.y - 1);
    EXPECT_GT(PlaceOf(ThePlayer()).y, playerPlace.y + 1);
}

TEST_F(AI, AutoFightKillsThenCollectsThenWalksRoundAWallToTheNextArea) {
    EnterFight();
    // Health is high enough for a reload to come before the kill, which is the order of the next
    // two waits.
    const Ref<Character> monster = Spawn({.at = {16, 0}, .hp = 1500, .still = true});
    const auto gold = Make<ItemVO>();
    gold->type = DropType::DROP_TYPE1;
    Tap("btnAutoAttack");
    ASSERT_TRUE(WaitUntil([] { return ThePlayer().isChangeClip; }));
    ASSERT_TRUE(WaitUntil([&] { return monster->IsDeath(); }));

    LeaveDrop(gold, kGroundCentre + Vec3(-2, 0, 6));
    Wait(0.5f);
    EXPECT_GT(PlaceOf(ThePlayer()).y, 1);
    EXPECT_EQ(ThePlayer().Get<engine::Animator>()->CurrentClip(), "run");
    ASSERT_TRUE(WaitUntil([] { return DropManager::Instance().dropObjs().empty(); }));

    const auto next = Make<AreaVO>();
    next->id = 2;
    // This text holds world coordinates, while PlaceOf counts from the ground centre: x 30 and z
    // 15 are the place (0, -15) awaited below.
    next->playerPos = "30,0,15";
    CurrentScene()->CurMapVO->areas.push_back(next);
    CurrentScene()->CanNextArea = true;
    ASSERT_TRUE(WaitUntil([] { return PlaceOf(ThePlayer()).y < -10; }));
    // A straight walk south would keep x near 0; being more than 4 aside at this point shows the
    // detour round the wall.
    EXPECT_GT(std::abs(PlaceOf(ThePlayer()).x), 4);
    EXPECT_TRUE(WaitUntil([] { return glm::distance(PlaceOf(ThePlayer()), Vec2(0, -15)) < 0.5f; }));

    // Pushing the stick takes control back from auto-fight.
    Run({1, 0}, 0.5f);
    EXPECT_FALSE(ThePlayer().isAutoFlight());
    EXPECT_GT(PlaceOf(ThePlayer()).x, 1);
}

TEST_F(AI, AFriendKeepsUpFightsWithItsOwnSkillsAndDrawsAttacks) {
    EnterFight();
    const Ref<Character> robot = BringFriend({kGrenade, kThickSkin});
    EXPECT_EQ(robot->DataVo()->GetPsvSkillsByType(100).size(), 1u);
    Run({1, 0}, 1.5f);
    Wait(1);
    EXPECT_NEAR(glm::distance(PlaceOf(*robot), PlaceOf(ThePlayer())), 1.8f, 0.4f);

    const Ref<Character> dummy = Spawn({.at = {0, 4}, .hp = 99999, .still = true});
    int grenades = 0;
    int shots = 0;
    // Counts the moments at which the current skill changes to a new nonzero id, not the frames it
    // lasts. The ids 0, 20001, 20001, 0, 20001 make two grenades; the same skill used twice with
    // no 0 between would count once.
    for (int frame = 0, last = 0; frame < 600; ++frame, Frame()) {
        const int skill = robot->_skillAct->SkillID;
        if (std::exchange(last, skill) != skill && skill != 0) ++(skill == kGrenade ? grenades : shots);
    }
    EXPECT_EQ(grenades, 2) << "One at once, and one after the cool-down of 9 seconds";
    EXPECT_GT(shots, 30) << "More than one clip";
    EXPECT_LT(HpOf(*dummy), 99999);

    const Ref<Character> brute = Spawn({.kind = kBrute, .at = PlaceOf(*robot) - Vec2(1.5f, 0), .hp = 99999});
    Frame();
    EXPECT_EQ(brute->GetState<BaseAIController>()->curTarget, robot);
    // A fallen friend must stop following, so the player runs off and the body has to stay where
    // it fell. The brute then has 5 seconds to turn to the player.
    Strike(*robot, 99999);
    const Vec2 grave = PlaceOf(*robot);
    Run({1, 0}, 1);
    EXPECT_LT(glm::distance(PlaceOf(*robot), grave), 0.1f);
    EXPECT_TRUE(WaitUntil([&] { return brute->GetState<BaseAIController>()->curTarget == &ThePlayer(); }, 5));
}

}  // namespace
