/*
 * Checks a character through hits, buffs, death, weapons, states and turning. The fixture plugs in
 * a fake battle kit, so skills only record their use, and spawns a zombie with 200 health in front
 * of a following camera. Tests act on the character directly, let time pass with Play, then read
 * its widgets, tint, health or the fakes. Timing matters in many of them: the moments checked lie
 * just before and after something should end.
 */
#include "game/base/character/character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "hud/core/floating/character_head_hud.hpp"
#include "hud/core/floating/small_tip.hpp"
#include "hud/core/hud_manager.hpp"
#include "support/fake_battle_kit.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using support::FakeSkill;
using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};

// Opens up protected parts of Character for the tests, and notes a movement lock instead of
// carrying it out.
class Zombie final : public Character {
public:
    using Character::LockMove;

    void LockMove(bool isLock, Vec3) override { isRooted = isLock; }

    void GetEffectMsg(const Shared<SkillVo>& skill) override {
        // Any non-zero BuffEffect gives the same effect, named "poisoned" and one unit up. A skill
        // without one clears what an earlier skill left.
        _buffEffectVO = skill->BuffEffect != 0 ? Make<BuffEffectVO>(BuffEffectVO{0, "poisoned", "0,1,0"}) : nullptr;
    }

    // The cast holds only because the fixture plugs in the fake kit before it spawns anyone.
    FakeSkill& Act() const { return *_skillAct.As<FakeSkill>(); }
    FakeSkill& Reaction() const { return *_skillHit.As<FakeSkill>(); }
    Color Tint() const { return skinnedMeshRenderer.at(0)->material.color; }
    CharacterHeadHUD& Bar() const { return *_characterHeadHUD.As<CharacterHeadHUD>(); }
    std::vector<Ref<ui::Label>> Texts() const { return mHUDText->Host().GetAllInTree<ui::Label>(); }

    bool isRooted = false;
};

class AnyWeapon final : public WeaponManager {
public:
    // Makes a new object on each call, so a test can tell a kept weapon from one fetched again.
    Shared<BaseWeapon> GetWeaponById(int id) const override {
        const auto weapon = Make<BaseWeapon>();
        weapon->Id = id;
        return weapon;
    }
};

Shared<SkillVo> Skill(int id) {
    const auto skill = Make<SkillVo>();
    skill->Id = id;
    skill->levs.Set(1, Make<SkillLevelVo>());
    return skill;
}

// The id is 900 plus the kind, so buffs of different kinds never share one.
Shared<SkillVo> Buff(int kind, int seconds) {
    const Shared<SkillVo> skill = Skill(900 + kind);
    skill->Type = kind;
    skill->Target = 1;
    skill->EffectCd = seconds;
    return skill;
}

// The health left is stated, not worked out from the damage, so a test picks both: 50 damage from
// 200 leaves 150.
Shared<HitedVo> Hit(int damage, int hpLeft, bool critical = false) {
    return Make<HitedVo>(HitedVo{.hitedhp = hpLeft, .damage = damage, .isBaoji = critical});
}

class Characters : public support::WindowTest {
protected:
    Characters() {
        Socket<BattleKit>::Plug(Make<support::FakeBattleKit>());
        // Must come before Spawn, which asks this manager for weapon 1.
        SceneManager::Instance().WeaponManager = Make<AnyWeapon>();
        HUDManager::Instance().ShowWindow("fixture/Plain");
        zombie = Spawn({0, 0, 0});
        auto& camera = ui::At<CameraFollow>(ResourcesManager::Instance().InstantiateTemplate("Prefab/Camera"));
        camera.SetPosition(Vec3(0, 11, -8));
        camera.SetPosition(zombie->Host());
        Play();
    }

    static Zombie& Spawn(Vec3 at) {
        Node& body = *CurrentScene()->AddSenceItem("Prefab/Monster/zombie", at, {0, 160, 0});
        auto& spawned = body.Add<Zombie>();
        const auto record = Make<MonsterVo>();
        record->SetMaxHp(200);
        record->SetHp(200);
        record->Control = "zombie";
        spawned.SetDataVo(record);
        spawned.CharacterType = CharacterType::MONSTER;
        spawned.SetAnimationCtrl(Make<BaseAnimationCtrl>());
        // Comes last, once the record, type and animation controller that describe the character
        // are in place.
        spawned.SwitchWeapon(1);
        return spawned;
    }

    Ref<Zombie> zombie;
};

TEST_F(Characters, AHitShowsItsNumberTheBarAndARedFlashOnThatOneOnly) {
    Zombie& bystander = Spawn({3, 0, 0});
    Zombie& unlucky = Spawn({-3, 0, 0});
    Play();
    // One hit of each sort: plain, critical, and one with no damage, which shows the "shanbi" text
    // instead of a number.
    zombie->OnBeHiter(nullptr, Hit(50, 150));
    unlucky.OnBeHiter(nullptr, Hit(120, 80, true));
    bystander.OnBeHiter(nullptr, Hit(0, 200));
    Play(0.16f);
    Shot("hits");

    EXPECT_EQ(zombie->Texts().at(0)->text(), "-50");
    EXPECT_EQ(zombie->Texts().at(0)->fontSize(), 45);
    EXPECT_EQ(unlucky.Texts().at(0)->text(), TextOf("HIT_BAOJI") + " 120");
    EXPECT_EQ(unlucky.Texts().at(0)->fontSize(), 60);
    EXPECT_EQ(bystander.Texts().at(0)->text(), TextOf("shanbi"));
    // 150 of 200 health is left.
    EXPECT_EQ(zombie->Bar().Progress(), 0.75f);
    EXPECT_EQ(zombie->Tint(), kRed);
    EXPECT_EQ(bystander.Tint(), Color());
    EXPECT_FALSE(bystander.Bar().isShowProgressBar);

    Play(1);
    EXPECT_EQ(zombie->Tint(), Color());
    zombie->OnBleed(Hit(1, 149));
    // The bar stays for about two seconds after the latest hit. By now 3.06 seconds have passed
    // since the first one, so the second must have started the time anew.
    Play(1.9f);
    EXPECT_TRUE(zombie->Bar().isShowProgressBar);
    Play(0.2f);
    EXPECT_FALSE(zombie->Bar().isShowProgressBar);
}

TEST_F(Characters, NothingFloatsOverAHeadThatIsOffTheScreen) {
    Zombie& distant = Spawn({90, 0, 0});
    // Lets a frame pass before the hit, with the character 90 units to the side.
    Play();
    distant.OnBleed(Hit(5, 195));
    EXPECT_TRUE(distant.Texts().empty());
}

TEST_F(Characters, ARunningReactionGivesWayOnlyToTheSkillsItLists) {
    const auto hitWith = [&](int id, int reaction) {
        const Shared<SkillVo> skill = Skill(id);
        skill->HitIDs = reaction;
        skill->ItrptHit = 1;
        skill->itrpthitIds = "3001,3002";
        zombie->OnBeHiter(skill, Hit(1, 100));
    };
    hitWith(7, 0);
    // The first id starts a reaction. 300 is refused although the text "3001" contains it, so ids
    // are compared whole; 3002 is on the list and gets through.
    for (const int id : {1, 300, 3002}) hitWith(id, 5);
    EXPECT_THAT(zombie->Reaction().used, ElementsAre(1, 3002));

    zombie->UserSkill(Skill(11));
    zombie->UserSkill(Skill(12));
    // The act skill 11 is still running, so 12 is turned away.
    EXPECT_THAT(zombie->Act().used, ElementsAre(11));
}

TEST_F(Characters, ATimedBuffDrainsEachSecondAndShowsItsEffectMeanwhile) {
    const Shared<SkillVo> poison = Buff(BuffKind::kHp, 3);
    poison->BuffEffect = 1;
    poison->levelVo()->HP = -10;
    zombie->OnBeHiter(poison, Hit(1, 199));
    const Ref<Node> effect = At("poisoned");
    EXPECT_EQ(effect->Parent(), zombie->tr);
    EXPECT_EQ(effect->LocalPosition(), Vec3(0, 1, 0));
    Play(2.5f);
    EXPECT_TRUE(effect->IsActive());
    Play(3);
    EXPECT_FALSE(effect->IsActive());
    // The hit leaves 199, then three seconds take 10 each: 199 - 30 = 169.
    EXPECT_EQ(zombie->DataVo()->hp(), 169);

    zombie->AddBuffer(poison);
    EXPECT_TRUE(effect->IsActive()) << "the stopped effect is used again";
}

TEST_F(Characters, ARootWithNoEffectEndsTooUnlessTheActSkillStillHolds) {
    zombie->AddBuffer(Buff(BuffKind::kRooted, 1));
    EXPECT_TRUE(zombie->isRooted);
    Play(2.2f);
    EXPECT_FALSE(zombie->isRooted);

    zombie->AddBuffer(Buff(BuffKind::kRootedWithDef, 1));
    zombie->Act().LockCharacter();
    Play(2.2f);
    // The buff's one second is over, but the act skill's own lock keeps the character rooted until
    // it is released and stopped.
    EXPECT_TRUE(zombie->isRooted);
    zombie->Act().Release();
    zombie->Act().Stop();
    EXPECT_FALSE(zombie->isRooted);
}

TEST_F(Characters, DeathEndsBuffsAndItsEndRemovesTheCharacterWithItsWidgets) {
    zombie->Id = 101;
    // Registered under its id, with the scene listening, before it dies, as the end of the death
    // is to remove it from the scene.
    CurrentScene()->MonsterDic.Set(101, zombie);
    CurrentScene()->AddSceneEventListent();
    const Shared<SkillVo> rage = Buff(BuffKind::kAttack, 60);
    rage->BuffEffect = 1;
    zombie->AddBuffer(rage);

    // The hit states -300 health, yet the record stops at 0. The buff had 60 seconds to run, so
    // its effect is gone because of the death.
    zombie->OnBleed(Hit(500, -300));
    EXPECT_TRUE(zombie->IsDeath());
    EXPECT_EQ(zombie->DataVo()->hp(), 0);
    EXPECT_FALSE(Node::FindInScene("poisoned"));
    EXPECT_FALSE(IsShown("HeadTitle"));

    zombie->OnEndDie();
    // The reference turns false once the node is destroyed, so a frame passes before it is tested.
    Play();
    EXPECT_FALSE(zombie);
    EXPECT_EQ(At("PanelHUD").ChildCount(), 0);
}

TEST_F(Characters, PopUpTextsComeHalfASecondApartAndGoByThemselves) {
    const auto count = [] { return At("PanelHUD").GetAllInTree<SmallTip>().size(); };
    zombie->ShowPText("[33ff00]Attack:+24[-]");
    Play(0.2f);
    zombie->ShowPText("[33ff00]Hit:+8[-]");
    zombie->ShowPText("[ff3300]Clip:-10[-]");
    // The counts are taken 0.5, 1 and 1.5 seconds after the first text, though the other two were
    // both asked for at 0.2.
    for (const size_t expected : {1, 2, 3}) {
        Play(0.3f);
        EXPECT_EQ(count(), expected);
        Play(0.2f);
    }
    Shot("pop_ups");
    Play(5);
    EXPECT_EQ(count(), 0u);
}

TEST_F(Characters, TheWeaponChoosesTheControllerThatStepsAndSkillsDrive) {
    const Shared<BaseWeapon> weapon = zombie->CurrentWeapon();
    // The weapon manager set only the id, so this name was filled in on switching, matching the
    // record's "zombie".
    EXPECT_EQ(weapon->aniControllerName, "Monster/zombie");
    zombie->SwitchWeapon(weapon->Id);
    // Switching to the weapon already held keeps the same object.
    EXPECT_EQ(zombie->CurrentWeapon(), weapon);

    BaseAnimationCtrl& animation = *zombie->AnimationCtrl();
    animation.Move(AnimationValue::MOVE_TYPE_WALK, 1.5f);
    EXPECT_TRUE(animation.getBoolValue("move"));
    EXPECT_EQ(animation.getFloatValue("movespeed"), 1.5f);
    animation.SetAttacking(true);
    animation.Move(AnimationValue::MOVE_TYPE_RUN);
    EXPECT_TRUE(animation.isMoveAndFire);

    zombie->Act().SetAnimator("attack", "10");
    EXPECT_EQ(animation.getIntegerValue("attack"), 10);
    zombie->Act().UseAction(0, {}, {}, true);
    zombie->Act().SetAnimator("attack", "10");
    // The same call stored 10 before UseAction; after it the value is 1.
    EXPECT_EQ(animation.getIntegerValue("attack"), 1);
    zombie->Act().SetAnimator("die", "true");
    EXPECT_FALSE(animation.getBoolValue("die"));
}

TEST_F(Characters, OneUnlockEnablesAStateHoweverOftenItWasLocked) {
    auto& state = zombie->AddState<BaseCharacterState>();
    EXPECT_EQ(zombie->GetState<BaseCharacterState>(), &state);
    state.Lock();
    state.Lock();
    EXPECT_FALSE(state.IsEnabled());
    state.UnLock();
    EXPECT_TRUE(state.IsEnabled());
    // Two locks less one unlock leave 1, yet the state is enabled. Locks do not nest, so whoever
    // unlocks first enables it for everyone.
    EXPECT_EQ(state.LockTimes, 1);
}

TEST_F(Characters, TurningAndAimingIgnoreHeight) {
    zombie->RotateTo({5, 9, 0}, {}, 1);
    // A point straight overhead gives no direction to turn to, so the 90 degrees from the first
    // call remain.
    zombie->RotateTo({0, 4, 0}, {}, 1);
    EXPECT_NEAR(zombie->tr->EulerAngles().y, 90, 0.01);
    // About 14 degrees off to the side still counts as aiming, and about 16 in the next check does
    // not. Height plays no part.
    EXPECT_TRUE(zombie->IsAiming({10, -3, 2.5f}));
    EXPECT_FALSE(zombie->IsAiming({10, 0, 2.9f}));
    EXPECT_TRUE(zombie->IsAiming({0, 7, 0}));
}

}  // namespace
}  // namespace nightreap
