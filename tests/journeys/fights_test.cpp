/*
 * Plays whole fights through the game's screens and checks them both on the screen and in the
 * records of the running game. A test stages its save before the game starts, picks a map and sets
 * out; Battle() can be read only once a fight's scene is in place. From there drive::Fight plays
 * until a condition holds, or nobody touches the controls and the player dies. Tests of what is
 * kept quit and go home again, so that the values come from the save. The last test has a fixture
 * of its own and deals its blows directly.
 */
#include <gmock/gmock.h>

#include "battle/maths/percent.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "drive/fight.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/character/character.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/health.hpp"
#include "hud/core/habits/captions.hpp"
#include "hud/core/habits/goods_slots.hpp"
#include "support/combat_test.hpp"
#include "support/journey.hpp"
#include "support/logins.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

using support::Logins;
using support::StageSave;
using testing::HasSubstr;

class Fights : public support::Journey {
protected:
    static const PlayerBaseVo& Me() { return *RoleManager::Instance().roleBaseInfo(); }
    // Looked up on each call, since a replay or the next map puts another scene in place of this
    // one; don't keep the reference across such a change.
    static NGameSence& Battle() { return *CurrentScene().As<NGameSence>(); }
    static const MapVO& Map(int id) { return *MapManager::Instance().GeMapVOById(1, id); }

    /// The fighter's gun: the parts on the record it fights with, the weapon kind, what its hand shows, its moves,
    /// its clip and its attack.
    auto GunInHand() const {
        // The record comes from the fighter and not from Me(), so a fighter left on another record
        // would show. The tuple holds copies: one taken before a trial gun stays as it was while
        // the record changes, and the two can be compared whole.
        const Character& fighter = *Battle().Player;
        const auto& record = dynamic_cast<const PlayerBaseVo&>(*fighter.DataVo());
        const Node& body = fighter.Host();
        // The renderers are counted under the node above the gun's, so a model left behind in the
        // hand, or one missing from it, changes the count.
        const Node& hand = *body.At(RoleUtils::GunPath(GoodsType::SUB_TYPE_100)).Parent();
        return std::tuple(std::array{record.gunBodyId, record.buttstockId, record.finderAdapterId, record.cartridgeId,
                                     record.mufflerId, record.guardTimberId, record.saggingId},
                          fighter.CurrentWeapon()->Id, hand.GetAllInTree<engine::Renderer>().size(),
                          body.Get<engine::Animator>()->Controller().Get(), Text("lblBulletNum"), record.allAttack());
    }

    /// From the hub to the last page before a map of the first city.
    void PickMap(int map) {
        Visit("ditu01");
        PickMapOnTheWorldMap(map);
    }

    // Apart from PickMap because the guide's tap leads to the world map by itself, with no visit
    // to make first.
    void PickMapOnTheWorldMap(int map) {
        Tap("WorldMap/city1");
        Tap(fmt::format("content/{}", map));
        Tap("MapInfo/btnStart");
    }

    // The controls are awaited before the loading screen's end: the other way round, the wait
    // could be over before that screen had even come up.
    void SetOut() {
        Tap("Other/btnStart");
        Await("ControlPanelWindow");
        AwaitGone("SceneLoadingWnd");
    }

    // The save has to be staged before GoHome() starts the game on it. Callers that want a later
    // map than 101 stage the progress for it too, as 104 with `clearedUpTo` 103.
    void EnterMap(const support::StagedSave& save, int map = 101) {
        StageSave(save);
        GoHome();
        PickMap(map);
        SetOut();
    }

    void FollowTheGuideIntoTheFirstMap() {
        Await("NewStepWindow");
        Wait(2);
        Tap("NewStepWindow/btnClick");
        PickMapOnTheWorldMap(101);
        SetOut();
    }

    // The condition is asked once more after the fight, so it must last and not just hold for a
    // moment. A failed ASSERT_TRUE leaves only this helper: the calling test goes on, unless it
    // wraps the call in ASSERT_NO_FATAL_FAILURE as the campaign's test does.
    void FightUntil(const std::function<bool()>& condition) {
        drive::Fight(*this, 300, condition);
        ASSERT_TRUE(condition());
    }

    void FightUntilShown(const char* path) {
        FightUntil([&] { return IsShown(path); });
    }

    /// A new player whose worn gun the content no longer has fights bare-handed into the first map and takes up a
    /// trial gun there: a shotgun, a kind that bare hands are not. Answers the gun in hand before the trial.
    auto TakeATrialGunBareHanded() {
        // Both tables are replaced before Start(), so that the game comes up without the worn gun.
        // As this method returns a value, it can use EXPECT but not ASSERT, which needs a void
        // function.
        constexpr int kTakenOut = 41000, kShotgun = 40300, kTrialDrops = 10014, kLastTrialGun = 30;
        StageSave({.level = 10, .items = {{kTakenOut, 2, 1, true}}, .guide = support::StagedSave::Guide::TutorialDone});
        auto goods = support::ReadShippedTable<TableById<GoodsBasic>>("goodsBasic");
        goods.Remove(kTakenOut);
        UseTable("goodsBasic", goods);
        auto drops = support::ReadShippedTable<TableById<DropVO>>("drop");
        // Changes `drops` itself through its shared items. The drop with id 30 becomes a shotgun,
        // one with id 31 would stay what it is.
        for (const Shared<ItemVO>& item : drops.Get(kTrialDrops)->items) {
            if (item->id <= kLastTrialGun) item->goods_id = kShotgun;
        }
        UseTable("drop", drops);
        Start();
        Tap("StartWindow/satrtGameBtn");
        // With this save a box comes up on the way home, and it must be closed before the guide
        // can be tapped.
        Await("AlertWin");
        Wait(0.5f);
        Tap("AlertWin/OkBtn");
        AwaitGone("AlertWin");
        FollowTheGuideIntoTheFirstMap();
        // Taken inside the fight, since GunInHand() needs a fighter, and before the first shot, so
        // no trial gun can be in the hand yet.
        const auto bare = GunInHand();
        EXPECT_EQ(std::get<0>(bare)[0], 0) << "the gun slot is empty";

        FightUntilShown("TryWeaponTimer");
        Wait(0.7f);
        Snap("trial");
        EXPECT_NE(GunInHand(), bare);
        return bare;
    }

    /// Waits for the result's buttons, past a level-up.
    void ReadTheResult() {
        // The wait is long enough for a level-up window to have come, if there is one. Without it
        // the result is already in front and nothing needs closing.
        Wait(4);
        if (!IsShown("PlayerLevelUpWin")) return;
        Snap("level-up");
        Tap("PlayerLevelUpWin/closeBtn");
        AwaitGone("PlayerLevelUpWin");
    }

    void AwaitHome() {
        Await("MainInfoWindow");
        AwaitGone("SceneLoadingWnd");
        EXPECT_FALSE(IsShown("ControlPanelWindow") || IsShown("Joystick") || IsShown("ReLifePanel"));
    }

    // Taps nothing and leaves the killing to the monsters, so some must be alive or still to come.
    void StandStillAndDie() { Await("ReLifePanel", 600); }
};

TEST_F(Fights, ANewPlayerGetsThroughTheTutorialAndTheFirstMapAndKeepsTheProgress) {
    Start();
    Await("StartWindow");
    Tap("satrtGameBtn");
    Await("CreateRoleWindow/titleGo");
    Tap("createRoleBtn");

    Await("NewStepWindow");
    Wait(3);
    Snap("01-welcome");
    EXPECT_TRUE(Battle().MonsterDic.empty());
    EXPECT_FALSE(CanTap("Joystick/moveAera"));
    EXPECT_FALSE(IsShown("btnFuBen") || IsShown("btnAutoAttack"));
    FightUntil([] { return Battle().SkillMonsterNum == 2; });
    Snap("02-tutorial");
    FightUntil([&] { return Battle().SkillMonsterNum > 2 && IsShown("NewStepWindow"); });
    EXPECT_TRUE(Battle().MonsterDic.empty()) << "the boss waits for the guide";
    Wait(1);
    Tap("NewStepWindow");
    Wait(3.5f);
    Snap("03-butcher");
    Wait(3.5f);
    Snap("03-slam");
    EXPECT_NEAR(Battle().MonsterDic.Values().at(0)->Host().Position().x, 34.5, 0.5) << "it stays where it rose";
    EXPECT_FALSE(IsShown("bossInfoBar1") || CanTap("Joystick/moveAera"));
    Wait(30);
    Play("fight 10");

    AwaitHome();
    // Noted at home, before the map is entered, because the result is checked against the
    // difference: with 100 gold here and 130 afterwards, the result must read 30.
    const int energy = Me().energy, gold = Me().gold;
    FollowTheGuideIntoTheFirstMap();
    Wait(1.8f);
    Snap("04-area");
    EXPECT_EQ(Text("EnterAreaWin"), TextOf("areaTip", {{"%name%", Map(101).name}, {"%area%", 1}}));
    FightUntil([] { return Battle().SkillMonsterNum == 3; });
    Snap("05-wave");
    FightUntil([] { return Battle().CanNextArea; });
    Wait(0.5f);
    Snap("06-gate");
    EXPECT_TRUE(Battle().mArrow->IsActive());
    // Both conditions are needed: the area's number changes first, and the picture is wanted with
    // its three monsters there.
    FightUntil([] { return Battle().CurArea->id == 2 && Battle().MonsterDic.size() == 3; });
    Snap("07-last-area");
    Play("fight 200");
    Wait(1.1f);
    Snap("08-counting");
    ReadTheResult();
    Snap("09-result");
    EXPECT_GT(std::stoi(Text("FightOverPanel/labScore")), 0);
    EXPECT_EQ(std::stoi(Text("FightOverPanel/labGold")), Me().gold - gold);
    EXPECT_TRUE(IsShown("FightOverPanel/star1"));
    EXPECT_TRUE(IsShown("goodsList/WeaponItem"));
    EXPECT_NE(Me().energy, energy);
    Tap("FightOverPanel/btnBack");
    AwaitHome();

    const int level = Me().level;
    // The restart makes the level and the stars come from the save. Map 102 can then be entered
    // only on the progress just made, as no save was staged with it.
    Quit();
    GoHome();
    EXPECT_EQ(Me().level, level);
    EXPECT_GT(Map(101).star_1, 0);
    PickMap(102);
    SetOut();
    EXPECT_EQ(Battle().CurMapVO->id, 102);
}

TEST_F(Fights, TheDeadReviveForCashWhileItLastsAndGoHomeWhenTheCountRunsOut) {
    // A revival costs 25, so 49 pays for one and leaves 24, which is one short of the second.
    EnterMap({.cash = 49});
    StandStillAndDie();
    Wait(2.5f);
    Snap("offer");
    // The offer lasts 10 seconds. After 2.5 of them 7.5 are left, shown as 8.
    EXPECT_EQ(Text("LabTimeDown"), "8");
    Tap("btnCash");
    AwaitGone("ReLifePanel", 1);
    Wait(0.8f);
    Snap("revived");
    EXPECT_EQ(Me().cash, 24);
    EXPECT_EQ(Text("playerInfoBar/labHp"), fmt::format("{0} /{0}", Me().maxHp()));
    const int kills = Battle().SkillMonsterNum;
    // Two more kills show that the revived player fights on, and a monster must be left over to
    // kill the player again.
    FightUntil([&] { return Battle().SkillMonsterNum > kills + 1 && !Battle().MonsterDic.empty(); });

    StandStillAndDie();
    const float offered = engine::Time::Now();
    Tap("btnCash");
    Wait(0.3f);
    Snap("no-cash");
    EXPECT_EQ(Text("FlowFontTips"), TextOf("CASH_NOT_ENOUGH"));
    AwaitGone("ReLifePanel");
    // Measured from the offer and not from the tap, so a refused payment must neither stop the
    // count nor start it anew.
    EXPECT_NEAR(engine::Time::Now() - offered, 10, 0.3);
    AwaitHome();
    EXPECT_EQ(Me().cash, 24);
    EXPECT_EQ(Map(101).star_1, 0);
}

TEST_F(Fights, TwoFingersOrTwoQuickTapsOnTheCashButtonReviveOnceForOnePriceInTheGameAndInTheSave) {
    EnterMap({.cash = 100});
    // At 25 each, 100 goes to 75 and then to 50. A price taken twice would show at once, as 50
    // after the first round.
    for (const int left : {75, 50}) {
        StandStillAndDie();
        if (left == 75) {
            TapWithTwoFingers("btnCash");
        } else {
            DoubleTap("btnCash");
        }
        AwaitGone("ReLifePanel", 1);
        Wait(1);
        Snap(fmt::format("revived-for-{}", left));
        EXPECT_EQ(Me().cash, left);
        EXPECT_FALSE(Battle().Player->IsDeath());
    }

    // The amounts above are the running game's; after a restart the save must give the same 50.
    Quit();
    GoHome();
    EXPECT_EQ(Me().cash, 50);
}

TEST_F(Fights, AnAdvertRevivesForFreeAndGivingUpLeadsHome) {
    EnterMap({.cash = 30});
    StandStillAndDie();
    Tap("btnAD");
    AwaitGone("ReLifePanel", 8);
    Wait(1);
    EXPECT_FALSE(Battle().Player->IsDeath());
    // The 30 would have paid the price of 25, so an unchanged amount proves that the advert alone
    // revived the player.
    EXPECT_EQ(Me().cash, 30);

    StandStillAndDie();
    Tap("ReLifePanel/CancleBtn");
    AwaitHome();
}

TEST_F(Fights, ThePauseHoldsEverythingUntilThePlayerContinuesOrLeaves) {
    EnterMap({});
    Wait(5);
    Tap("btnAutoAttack");
    // This map is not cleared yet, so the tap brings only a tip and the button stays on `menual`.
    // On a cleared map, in the next test, it goes over to `auto`.
    EXPECT_EQ(Text("FlowFontTips"), TextOf("AUTO_FILGHT_OPEN"));
    EXPECT_TRUE(IsShown("btnAutoAttack/menual"));

    Tap("btnFuBen");
    // The same monster is held throughout, so its place before, during and after the pause can be
    // compared. The wait above gives it time to appear.
    const Ref<Character> monster = Battle().MonsterDic.Values().at(0);
    const Vec3 place = monster->Host().Position();
    Wait(20);
    Snap("paused");
    EXPECT_EQ(monster->Host().Position(), place);
    Tap("btnContinue");
    Wait(1);
    EXPECT_NE(monster->Host().Position(), place);
    EXPECT_THAT(Text("labTimer"), HasSubstr("00:2"));

    Tap("btnFuBen");
    Tap("btnExit");
    AwaitHome();
    // The pause works through the time scale, so leaving from the dialog has to set it back, or
    // home would stand still.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Fights, TheAutoFightFinishesAClearedMapUnaidedAndTheResultOffersItAgain) {
    EnterMap({.level = 4, .clearedUpTo = 103}, 103);
    Tap("btnAutoAttack");
    Wait(12);
    Snap("auto");
    EXPECT_TRUE(IsShown("btnAutoAttack/auto"));
    Await("FightOverPanel", 400);
    ReadTheResult();

    // Kept to tell the two scenes apart: both are map 103, so the id alone would already match
    // before the replay has begun.
    const Shared<GameScene> first = CurrentScene();
    Tap("FightOverPanel/btnReplay");
    ASSERT_TRUE(WaitUntil([&] { return CurrentScene() != first && CurrentScene()->Player; }));
    EXPECT_EQ(Battle().CurMapVO->id, 103);
    EXPECT_TRUE(IsShown("btnAutoAttack/menual"));
    EXPECT_EQ(Text("ControlPanelWindow/labGold"), "0");
}

TEST_F(Fights, APropThatWasBoughtBeforeTheFightIsUsedInIt) {
    StageSave({.gold = 50'000, .cash = 500});
    GoHome();
    PickMap(101);
    constexpr int kAmmunition = 50095;
    // Counted before the purchase, so the test holds however many the save starts with: one more
    // after buying, and the same number again after use.
    const int held = HeldCount(kAmmunition);
    Tap("Other/btnBuy[0]");
    Wait(0.5f);
    SetOut();
    Wait(4);
    EXPECT_EQ(Text("daoJuContent/labNum"), std::to_string(held + 1));
    Tap("daoJuContent/labNum");
    Wait(0.6f);
    Snap("used");
    EXPECT_EQ(HeldCount(kAmmunition), held);
    EXPECT_EQ(Battle().Player->DataVo().Get(), &Me()) << "the reply leaves the record that the fight is using";
}

TEST_F(Fights, ATrialGunIsPickedUpAndGivenBack) {
    StageSave({.level = 8, .guide = support::StagedSave::Guide::TutorialDone});
    GoHome();
    FollowTheGuideIntoTheFirstMap();
    // The trial gun is written into this very record, so the player's own values must be noted
    // before it is picked up.
    const int attack = Me().attack(), gun = Me().gunBodyId;
    FightUntilShown("weaponDropEffect");
    Wait(2);
    Snap("dropped");
    EXPECT_TRUE(IsShown("NewStepWindow"));
    FightUntilShown("TryWeaponTimer");
    const float taken = engine::Time::Now();
    Wait(0.7f);
    Snap("taken");
    EXPECT_GT(Me().attack(), attack);
    EXPECT_EQ(Me().gunBodyId, Battle().curTryWeapon->weaponVo->gunBodyId);

    // Clearing the area must take less than the trial's 30 seconds. Otherwise the timer would be
    // gone before the wait begins, and the time measured below would come out too long.
    FightUntil([] { return Battle().CanNextArea; });
    AwaitGone("TryWeaponTimer", 31);
    EXPECT_NEAR(engine::Time::Now() - taken, 30, 0.7);
    Wait(0.7f);
    Snap("given-back");
    EXPECT_EQ(Me().attack(), attack);
    EXPECT_EQ(Me().gunBodyId, gun);
}

TEST_F(Fights, ATrialGunTakenUpBeforeMidnightKeepsItsAttackAfterItAndEndsAsItBegan) {
    StageSave({.level = 8, .guide = support::StagedSave::Guide::TutorialDone});
    MoveWallClock({2026, 3, 15, 23, 50});
    GoHome();
    FollowTheGuideIntoTheFirstMap();
    const int attack = Me().attack();
    FightUntilShown("TryWeaponTimer");
    Wait(0.7f);
    const int withTrial = Me().attack();
    ASSERT_GT(withTrial, attack);

    // Made before the clock is moved, so that the login brought by midnight is counted. The clock
    // starts at 23:50 so that the day does not change by itself before the gun is taken up.
    Logins logins;
    MoveWallClock({2026, 3, 16, 0, 0, 30});
    ASSERT_TRUE(WaitUntil([&] { return logins.count == 1; }, 5)) << "the new day's login comes in the fight";
    Wait(0.5f);
    EXPECT_EQ(Me().attack(), withTrial);
    EXPECT_EQ(Battle().Player->DataVo().Get(), &Me()) << "the fighter and the fight's rules share the record";

    FightUntil([] { return Battle().CanNextArea; });
    AwaitGone("TryWeaponTimer", 31);
    Wait(0.7f);
    EXPECT_EQ(Me().attack(), attack) << "the trial gun ends as it began";
}

TEST_F(Fights, ATrialGunTakenUpWithTheGunSlotEmptyEndsBareHandedWhenItsTimeRunsOut) {
    const auto bare = TakeATrialGunBareHanded();
    AwaitGone("TryWeaponTimer", 31);
    Wait(0.7f);
    Snap("bare-again");
    EXPECT_FALSE(IsShown("ReLifePanel") || IsShown("FightOverPanel"));
    EXPECT_EQ(GunInHand(), bare) << "the trial gun ends as it began";
}

TEST_F(Fights, ATrialGunTakenUpWithTheGunSlotEmptyEndsBareHandedWithTheFight) {
    const auto bare = TakeATrialGunBareHanded();
    const float taken = engine::Time::Now();
    FightUntil([&] { return !IsShown("TryWeaponTimer"); });
    // A trial lasts 30 seconds and `taken` is read at least 0.7 after it began, so one that ran
    // out by itself would measure about 29.3 at most. Less than 29 means that the fight's end took
    // the gun back.
    ASSERT_LT(engine::Time::Now() - taken, 29) << "the fight ends before the trial does";
    Await("FightOverPanel");
    Snap("fight-over");
    EXPECT_EQ(GunInHand(), bare) << "the trial gun ends as it began";
}

TEST_F(Fights, ABossMakesItsEntranceAndItsBarRunsDown) {
    EnterMap({.level = 7, .items = {{.goodsId = 40100, .star = 2, .equipped = true}}, .clearedUpTo = 103}, 104);
    FightUntilShown("BoosAppearPanel");
    Await("BoosAppearPanel/nameLab", 4);
    Wait(0.15f);
    Snap("entrance");
    // Read during the entrance, as the panel is gone by the time the boss's bar can be compared
    // with it.
    const std::string name = Text("BoosAppearPanel/nameLab");
    EXPECT_TRUE(IsShown("BossEffectMask"));
    EXPECT_FALSE(CanTap("Joystick/moveAera"));

    // Waits until the bar is up and has lost its `band0`, so the boss has been hurt but is not yet
    // beaten.
    FightUntil([&] { return IsShown("bossInfoBar1") && !IsShown("bossInfoBar1/band0"); });
    Snap("boss");
    EXPECT_EQ(Text("bossInfoBar1/labName"), name);
    EXPECT_FALSE(IsShown("BoosAppearPanel") || IsShown("BossEffectMask"));
    FightUntilShown("FightOverPanel");
    EXPECT_FALSE(IsShown("bossInfoBar1"));
    ReadTheResult();
    Snap("result");
    Tap("FightOverPanel/btnBack");
    Await("FuBenWindow");
}

TEST_F(Fights, EveryMapOfTheCampaignCanBeFoughtToItsEnd) {
    StageSave({.level = 40,
               .energy = 999,
               .items = {{.goodsId = 40100, .star = 5, .equipped = true}},
               .clearedUpTo = support::StagedSave::kEveryMap});
    GoHome();
    for (const auto& [city, campaignMap] : support::CampaignMaps()) {
        const int map = campaignMap->id;
        SCOPED_TRACE(map);
        // The level is set before the request that goes with it. Maps are asked for directly,
        // without the pages before them, straight from the fight that has just ended.
        SceneManager::Instance().CurFubenLevel = FUBEN_LEVEL::NORMAL;
        SceneManager::Instance().RequestEnterScence(city, map);
        // The map's id is checked as well, because the fight before it still has a player in its
        // scene and would meet the first half at once.
        ASSERT_TRUE(WaitUntil([&] { return CurrentScene()->Player && CurrentScene()->CurMapVO->id == map; }));
        ASSERT_NO_FATAL_FAILURE(FightUntilShown("FightOverPanel"));
    }
}

using FightOnTheGround = support::CombatTest;

TEST_F(FightOnTheGround, APackAfterMidnightHealsTheFighterWhoWasHurtBeforeIt) {
    constexpr int kHealthPack = 3;
    constexpr int kPackPercent = 15;
    MoveWallClock({2026, 3, 15, 23, 59, 40});
    EnterFight();
    PlayerCharacter& player = support::ThePlayer();
    const int full = HpOf(player);
    support::Strike(player, full / 2);
    const int hurt = HpOf(player);

    Logins logins;
    MoveWallClock({2026, 3, 16, 0, 0, 30});
    ASSERT_TRUE(WaitUntil([&] { return logins.count == 1; }, 5));
    // Set before the shambler dies, so that its death leaves the health pack.
    SceneManager::Instance().dropList = {kHealthPack};
    const Ref<Character> shambler = support::Spawn({.at = {0, 3}, .still = true});
    Frame();
    support::Strike(*shambler, 99'999);
    ASSERT_TRUE(WaitUntil([&] { return HpOf(player) > hurt; }, 5)) << "the pack heals the fighter";
    Wait(0.1f);
    Snap("healed");
    // The pack gives a share of the full health, not of what is left: with 200 in full it adds 30.
    // The exact sum also shows that midnight itself neither healed nor hurt the fighter.
    EXPECT_EQ(HpOf(player), hurt + PercentOf(kPackPercent, full));
    EXPECT_EQ(Text("playerInfoBar/labHp"), HealthText(*player.DataVo()));
    EXPECT_EQ(player.DataVo().Get(), RoleManager::Instance().roleBaseInfo().Get());
}

}  // namespace
}  // namespace nightreap
