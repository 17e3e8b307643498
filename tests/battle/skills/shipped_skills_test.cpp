/*
 * Tries out the skills, monster attacks and guns of the shipped tables in one running fight. Each
 * round spawns its targets with far more health than a blow can take, starts one attack, and waits
 * until the target's health changes. Clear then removes the monsters and puts the player back, so
 * the rounds don't disturb one another. Failures carry the id of the skill or gun, which tells the
 * rounds of a loop apart.
 */
#include "game/base/kinds.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

/// Plays the shipped tables and templates in a real fight. With NIGHTREAP_SHOTS set, it pictures each in use.
class ShippedSkills : public CombatTest {
protected:
    static constexpr int kPlenty = 100000;

    void Clear() {
        for (const Ref<Character>& monster : CurrentScene()->MonsterDic.Values()) monster->OnEndDie();
        Wait(1);
        // A skill may have moved the player, and the next distances are measured from the centre.
        ThePlayer().SetPosition(kGroundCentre + Vec3(0, 0.1f, 0));
        Wait(1);
    }

    /// Runs until that hit has landed, and pictures what follows.
    bool Lands(const Character& target, const std::string& picture) {
        // Health is read on entry, so a blow that landed before the call is missed. After 8
        // seconds without a change the picture is still taken and the result is false.
        const int before = HpOf(target);
        const bool landed = WaitUntil([&] { return HpOf(target) != before; }, 8);
        Wait(0.12f);
        Snap(picture);
        return landed;
    }
};

TEST_F(ShippedSkills, EveryAttackOfThePlayerHurtsAMonsterInItsWay) {
    EnterFight();
    for (const auto& [skill, distance] :
         {std::pair{20001, 6.f}, {20002, 5.f}, {20003, 1.6f}, {20004, 6.f}, {20005, 3.f}, {20007, 2.f}, {17001, 6.f}}) {
        const Ref<Character> target = Spawn({.at = {distance, 0}, .hp = kPlenty, .still = true});
        // Two more stand one unit behind the target and 1.5 to each side, so that wide attacks
        // have others to reach.
        for (const float side : {-1.5f, 1.5f}) Spawn({.at = {distance + 1, side}, .still = true});
        Wait(0.1f);
        ThePlayer().UserSkill(skill, 1);
        Wait(0.1f);
        EXPECT_TRUE(Lands(*target, fmt::format("skill-{}", skill))) << skill;
        Wait(0.6f);
        Snap(fmt::format("skill-{}-later", skill));
        Wait(2);
        EXPECT_FALSE(ThePlayer().isSkilling) << skill;
        Clear();
    }
}

TEST_F(ShippedSkills, EveryBoostShowsOnThePlayerUntilItRunsOut) {
    EnterFight();
    for (const auto& [skill, aura] : {std::pair{20006, "heal_glow"}, {20008, "rage_glow"}, {15001, "shield_glow"}}) {
        ThePlayer().UserSkill(skill, 1);
        Wait(1.5f);
        Snap(aura);
        // Held by reference across the wait, so the aura is expected to be switched off, not
        // destroyed.
        const Node& effect = ThePlayer().Host().At(aura);
        EXPECT_TRUE(effect.IsActive()) << aura;
        EXPECT_TRUE(WaitUntil([&] { return !effect.IsActive(); }, 9)) << aura;
    }
}

TEST_F(ShippedSkills, EveryAttackOfAMonsterReachesAPlayerWhoStandsStill) {
    EnterFight();
    const struct {
        int kind, skill;
        float distance;
    } attacks[] = {{kShambler, 50001, 1.4f}, {kRunner, 50002, 1.2f},   {kSpitter, 50003, 6.5f}, {kBrute, 50004, 1.9f},
                   {kBloater, 50005, 1.8f},  {kScreamer, 50006, 3.5f}, {kBailiff, 50011, 3.2f}, {2002, 50012, 4},
                   {2003, 50013, 3.2f},      {kBailiff, 50015, 4}};
    ThePlayer().DataVo()->SetMaxHp(kPlenty);
    // Dodge is set to 0 in both places that hold it, or an attack could miss by chance.
    RoleManager::Instance().roleBaseInfo()->dodge = RoleManager::Instance().AttributeVo()->dodge = 0;
    for (const auto& attack : attacks) {
        ThePlayer().DataVo()->SetHp(kPlenty);
        const Ref<Character> monster = Spawn({.kind = attack.kind, .at = {attack.distance, 0}, .still = true});
        monster->Host().LookAt(ThePlayer().Host().Position());
        Wait(0.1f);
        monster->UserSkill(attack.skill, 1);
        Wait(0.26f);
        // Gives far attacks time to be seen coming. Near ones, such as those at 1.4 and 1.2, go
        // without, as they could land before Lands reads the health.
        if (attack.distance > 1.5f) Wait(0.24f);
        Snap(fmt::format("attack-{}-coming", attack.skill));
        EXPECT_TRUE(Lands(ThePlayer(), fmt::format("attack-{}", attack.skill))) << attack.skill;
        Clear();
        Wait(4);
    }
}

TEST_F(ShippedSkills, EveryGunHitsAtItsMuzzleAndFurtherOffAndSetsOffABarrel) {
    EnterFight();
    for (const auto& [gun, basic] : GoodsListManage::Instance().goodsBasic) {
        if (basic->type != GoodsType::TYPE_1) continue;
        RoleManager::Instance().roleBaseInfo()->gunBodyId = gun;
        // Builds the player anew, so that the gun just set is the one in hand.
        CurrentScene()->AddMainPlayer();
        for (const Foe& foe : {Foe{.kind = kCrawler, .at = {0.8f, 0}}, Foe{.at = {5.5f, 2}}}) {
            const Ref<Character> target = Spawn({.kind = foe.kind, .at = foe.at, .hp = kPlenty, .still = true});
            Wait(0.1f);
            {
                // Holds the trigger only inside this block, so the gun is silent before the
                // monsters are cleared.
                const Finger trigger(Trigger());
                EXPECT_TRUE(WaitUntil([&] { return HpOf(*target) < kPlenty; }, 2)) << gun;
                // Waits for a bullet in flight for the picture's sake, and the test doesn't depend
                // on finding one.
                WaitUntil([] { return !Node::FindWithTag(Tags::BULLET).empty(); }, 2);
                Wait(0.04f);
                Snap(fmt::format("gun-{}", gun));
            }
            Clear();
        }
    }
    Spawn({.kind = kBarrel, .at = {3, 0}, .hp = 1});
    Spawn({.at = {6, 0}, .still = true});
    // Stands 2 units off the line through the barrel, so its loss of health is the sign that the
    // barrel went off. The gun is the last one from the loop.
    const Ref<Character> beside = Spawn({.at = {6, 2}, .hp = kPlenty, .still = true});
    const Finger trigger(Trigger());
    EXPECT_TRUE(Lands(*beside, "barrel"));
}

}  // namespace
