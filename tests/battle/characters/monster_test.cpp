/*
 * Follows monsters from birth to removal: rising, chasing, attacking, staggering, losing parts,
 * dying and leaving drops. Most tests spawn a monster that stands still, hit it with exact damage
 * through Strike, and then read its clip, layer, health or the drops on the ground. Death comes in
 * stages, since a monster leaves the lists or is hidden first and its object goes seconds later,
 * so the waits are chosen to fall between those stages. Drop tests also set up the rolls that
 * kills use up.
 */
#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/monster_character.hpp"
#include "battle/characters/states/character_move_state.hpp"
#include "battle/characters/states/monster_states.hpp"
#include "battle/drops/drop_item.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

constexpr int kShockwave = 20007;
constexpr int kFireBomb = 17001;

std::string_view ClipOf(const Character& monster) { return monster.Get<engine::Animator>()->CurrentClip(); }

// Something put away still exists and has merely moved to this layer, so it differs from a
// reference that has become empty.
bool IsPutAway(const Node& node) { return node.Layer() == engine::LayerNamed("DH"); }

std::vector<Ref<DropItem>> Drops() {
    std::vector<Ref<DropItem>> drops;
    for (const auto& [id, node] : DropManager::Instance().dropObjs()) drops.push_back(node->Get<DropItem>());
    return drops;
}

using Monster = CombatTest;

TEST_F(Monster, IsBornChasesAttacksStaggersAndDies) {
    EnterFight();
    const int health = HpOf(ThePlayer());
    const Ref<Character> monster = Spawn({.at = {0, 6}, .rises = true});
    // While it rises, the monster has no collider and does not move, although the player is near.
    Wait(0.6f);
    EXPECT_EQ(ClipOf(*monster), "rise");
    EXPECT_FALSE(monster->Get<engine::CapsuleCollider>()->IsEnabled());
    EXPECT_EQ(PlaceOf(*monster), Vec2(0, 6));

    ASSERT_TRUE(WaitUntil([&] { return ClipOf(*monster) == "run"; }, 3));
    const float north = PlaceOf(*monster).y;
    Wait(1);
    // It comes straight down the y axis, so the way covered in one second equals its speed.
    EXPECT_NEAR(north - PlaceOf(*monster).y, monster->moveSpeed(), 0.1f);
    ASSERT_TRUE(WaitUntil([&] { return HpOf(ThePlayer()) < health; }, 10));
    // It stops about 1.4 away to attack. The shockwave below throws it back beyond 3, and it has
    // to return.
    EXPECT_NEAR(PlaceOf(*monster).y, 1.4f, 0.1f);

    Strike(*monster, 1, kShockwave);
    Wait(0.25f);
    EXPECT_EQ(ClipOf(*monster), "stagger");
    EXPECT_GT(PlaceOf(*monster).y, 3);
    ASSERT_TRUE(WaitUntil([&] { return PlaceOf(*monster).y < 1.5f; }, 5));

    Strike(*monster, 9000);
    // A second death call must not count as another kill, hence the 1 below.
    monster->OnDie();
    Wait(1.5f);
    EXPECT_EQ(ClipOf(*monster), "death");
    EXPECT_EQ(CurrentScene()->SkillMonsterNum, 1);
    // The monster leaves this list while its object is still playing the death clip; the object
    // goes about 2 seconds after the blow.
    EXPECT_TRUE(BaseAIController::monsterList().empty());
    Wait(0.6f);
    EXPECT_FALSE(monster);
}

TEST_F(Monster, EveryKindHurtsThePlayerAndCanBeShotDead) {
    EnterFight();
    ThePlayer().DataVo()->SetMaxHp(99999);
    for (const int kind : {kShambler, kRunner, kCrawler, kSpitter, kBrute, kEnforcer, kScreamer, kBailiff}) {
        SCOPED_TRACE(kind);
        ThePlayer().SetPosition(kGroundCentre);
        // So much health outlasts all the kinds, and refilling it each round means that a loss
        // comes from the present fight.
        ThePlayer().DataVo()->SetHp(99999);
        const Ref<Character> monster = Spawn({.kind = kind, .at = {4, 6}, .hp = 100, .rises = true});
        EXPECT_TRUE(WaitUntil([&] { return HpOf(ThePlayer()) < 99999; }));
        const Finger trigger(Trigger());
        EXPECT_TRUE(WaitUntil([&] { return !monster; }));
    }
}

TEST_F(Monster, WithNoBirthCanBeHitAndBuffedAtOnce) {
    EnterFight();
    const Ref<Character> monster = Spawn({.hp = 9000, .still = true});
    Fire(1);
    // Gives shots still in the air time to land before the health is noted.
    Wait(0.5f);
    const int shot = HpOf(*monster);
    EXPECT_LT(shot, 9000);
    Strike(*monster, 1, kFireBomb);
    Wait(2);
    // The strike itself takes 1, so a loss beyond that shows that the skill's effect went on
    // hurting.
    EXPECT_LT(HpOf(*monster), shot - 1);
}

TEST_F(Monster, LosesAPartAtItsThreshold) {
    EnterFight();
    const Ref<Character> monster = Spawn({.kind = kEnforcer, .hp = 100, .still = true});
    const Node& helmet = monster->Host().At(monster->DataVo().As<MonsterVo>()->BrokeNames[0]);
    Frame();
    // Of 100 health, 49 leaves 51 and the helmet stays on. One more leaves exactly 50, which is
    // already enough to lose it.
    Strike(*monster, 49);
    EXPECT_FALSE(IsPutAway(helmet));
    Strike(*monster, 1);
    EXPECT_TRUE(IsPutAway(helmet));
    EXPECT_FALSE(IsPutAway(monster->Host()));
}

TEST_F(Monster, ACriticalKillBurstsAllButABoss) {
    EnterFight();
    RoleManager::Instance().roleBaseInfo()->SetCrit(1000000);
    for (const int kind : {kShambler, kBailiff}) {
        const Ref<Character> monster = Spawn({.kind = kind, .hp = 1, .still = true});
        Frame();
        const auto hit = [&] {
            return FightCalculate::Instance().GetFlightResult(ThePlayer().DataVo(), monster->DataVo(), {});
        };
        Shared<HitedVo> result = hit();
        // Works out hits until one is critical, and only the last is dealt to the monster. After
        // 100 more tries it gives up, so bad luck ends in a failed check and not in an endless
        // loop.
        for (int tries = 0; !result->isBaoji && tries < 100; ++tries) result = hit();
        monster->OnBeHiter({}, result);
        EXPECT_EQ(IsPutAway(monster->Host()), kind == kShambler);
        // The burst monster is hidden at once, yet its object stays for about 3 seconds: there at
        // 2.9, gone at 3.1. The boss is still there at both times.
        Wait(2.9f);
        EXPECT_TRUE(monster);
        Wait(0.2f);
        EXPECT_EQ(bool(monster), kind == kBailiff);
    }
}

TEST_F(Monster, ASummonerGivesWayToItsBroodAndLeavesNothing) {
    EnterFight();
    // A roll that is ready to be used, so that the empty ground below is due to the summoner and
    // not to a lack of drops.
    SceneManager::Instance().dropList = {1};
    const Ref<Character> bloater = Spawn({.kind = kBloater, .at = {5.7f, 5.2f}, .level = 3, .still = true});
    Frame();
    Strike(*bloater, 9000);
    Frame();
    EXPECT_FALSE(bloater);
    EXPECT_TRUE(Drops().empty());
    ASSERT_EQ(CurrentScene()->MonsterDic.size(), 1u);
    const Character& brood = *CurrentScene()->MonsterDic.Values()[0];
    EXPECT_EQ(brood.DataVo().As<MonsterVo>()->Id, kCrawler);
    EXPECT_EQ(brood.DataVo().As<MonsterVo>()->lv, 3);
    // The newcomer stands in the middle of the unit square where the summoner fell: (5.7, 5.2)
    // becomes (5.5, 5.5).
    EXPECT_EQ(PlaceOf(brood), Vec2(5.5f, 5.5f));
}

TEST_F(Monster, DropsWhatTheServerRolledAndWhatItsKindCarries) {
    EnterFight();
    SceneManager& scenes = SceneManager::Instance();
    // Kills take rolls from the front. The first four below use 0, 3, 0 and 0, which leaves the 5
    // that the last check looks for.
    scenes.dropList = {0, 3, 0, 0, 5};
    scenes.tdropList = {Make<TDropVO>(TDropVO{"key", DropManager::Instance().dropId, "5|3|5"})};
    const auto kill = [&](int kind, std::optional<int> type = {}) {
        // Clears the ground first, so that the drops returned come from this kill alone.
        DropManager::Instance().Clean();
        const Ref<Character> monster = Spawn({.kind = kind, .at = {0, 20}, .still = true});
        if (type) monster->DataVo().As<MonsterVo>()->Type = *type;
        Frame();
        Strike(*monster, 99999);
        return Drops();
    };

    EXPECT_TRUE(kill(kShambler).empty());
    EXPECT_EQ(kill(kShambler).at(0)->type(), DropType::DROP_TYPE3);
    // The roll here is 0, so this gold comes from the monster's kind and not from the list.
    EXPECT_EQ(kill(kBailiff).at(0)->count(), CurrentScene()->CurMapVO->gold);

    const Shared<DropVO> box = kill(kShambler, MonsterType::TYPE5).at(0)->dropVo;
    EXPECT_EQ(box->serverKey, "key");
    // The text "5|3|5" becomes three items in that order, with the repeated 5 kept.
    ASSERT_EQ(box->items.size(), 3u);
    EXPECT_EQ(box->items[0]->id, 3);

    // This kind uses up no roll, so the last one stays in the list.
    kill(kGunrunner);
    EXPECT_EQ(scenes.dropList, std::vector{5});
}

TEST_F(Monster, ItsHurtStateTakesTheDamageAndHoldsItsMovementForAMoment) {
    EnterFight();
    const Ref<Character> monster = Spawn({.hp = 100, .still = true});
    // The monster was spawned to stand still, so it is given a movement state for the hurt state
    // to hold.
    const auto& movement = monster->AddState<CharacterMoveState>();
    MonsterHurtState& hurt = *monster->GetState<MonsterHurtState>();
    Frame();
    EXPECT_FALSE(hurt.IsEnabled());

    hurt.hitedVo = Make<HitedVo>();
    // A hit without damage must leave the movement running.
    hurt.StartState();
    EXPECT_TRUE(movement.IsEnabled());
    hurt.hitedVo->damage = 150;
    hurt.StartState();
    // 150 damage on 100 health stops at 0. The movement is still held after 0.7 seconds and free
    // again after 0.9.
    Wait(0.7f);
    EXPECT_EQ(HpOf(*monster), 0);
    EXPECT_FALSE(movement.IsEnabled());
    Wait(0.2f);
    EXPECT_TRUE(movement.IsEnabled());

    monster->GetState<MonsterDieState>()->StartState();
    EXPECT_FALSE(monster->GetState<BaseAIController>()->IsEnabled());
}

TEST_F(Monster, APropBurstsOnceAndItsBlastHurtsMonsters) {
    EnterFight();
    DropManager& drops = DropManager::Instance();
    // Changes the record that the barrel's drop is taken from, so that exactly one drop can be
    // expected.
    drops.GetDropVOById(drops.dropId)->droppro = 100;
    const Ref<Character> barrel = Spawn({.kind = kBarrel, .at = {0, 6}});
    const Ref<Character> bystander = Spawn({.at = {3, 6}, .hp = 9000, .still = true});
    Frame();
    Strike(*barrel, 30);
    EXPECT_FALSE(IsPutAway(barrel->Host()));
    Strike(*barrel, 30);
    // This blow falls on a barrel that has already burst and must not leave a second drop.
    Strike(*barrel, 30);
    EXPECT_TRUE(IsPutAway(barrel->Host()));
    EXPECT_EQ(Drops().size(), 1u);
    Wait(2.1f);
    EXPECT_FALSE(barrel);
    // Nothing struck the bystander, 3 away, so its loss comes from the blast.
    EXPECT_LT(HpOf(*bystander), 9000);

    const Ref<Character> crate = Spawn({.kind = kCrate, .at = {0, 4}});
    // Removes the bystander, so that it cannot draw the fire meant for the crate.
    Strike(*bystander, 9000);
    ThePlayer().LookTo(crate->Host().Position());
    Fire(1.5f);
    EXPECT_TRUE(crate->IsDeath());
}

}  // namespace
