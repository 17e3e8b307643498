/*
 * Drives the polish, strengthen, star, skill and training windows against a fake server, and
 * judges them by what a player would see and by the requests sent. A test first gives items or
 * sets the player's numbers, then opens the window, lets time pass with Play and taps by node
 * path. Replies are handed in with Deliver or laid ready by command number. Items, the player's
 * record and the config all sit in shared singletons, so a window has to be opened after the state
 * it draws has been set.
 */
#include "game/base/records/level_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/skills/skill_window.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/upgrades/equip_polish_window.hpp"
#include "hud/items/upgrades/strengthen_window.hpp"
#include "hud/items/upgrades/up_power_window.hpp"
#include "hud/items/upgrades/up_star_window.hpp"
#include "net/commands/goods_commands.hpp"
#include "support/item_window_test.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class UpgradeWindows : public support::ItemWindowTest {
protected:
    static PlayerBaseVo& Player() { return *RoleManager::Instance().roleBaseInfo(); }
};

TEST_F(UpgradeWindows, AnItemThatCannotBePolishedNeverTakesThePlaceOfTheOneShown) {
    EquipManager::Instance().GetEquipPolishStar("1_2")->propety_num = 0;
    // Ids follow the order of giving, so items 1, 2 and 3 carry 1, 2 and 9 stars.
    for (const int star : {1, 2, 9}) Give(kRifle, {.star = star});
    const Ref<EquipPolishWindow> window = Open<EquipPolishWindow>("EquipPolishWindow");
    Play();
    // Item 1 is accepted first. Item 3, with its 9 stars, and item 2, whose star record was
    // emptied above, are then both turned down, so the request further down must still name gid=1.
    for (const int id : {1, 3, 2}) window->SelWeaponInBag(EquipManager::Instance().GetEquipById(id));
    Play();
    EXPECT_EQ(Tip(), TextOf("EQUIP_POLISH_STAR_LOW"));

    Tap("btnCTrain");
    EXPECT_EQ(LastSent(), "15130 gid=1 type=2");
}

TEST_F(UpgradeWindows, AFailedStrengtheningLocksTheButtonsUntilItIsTold) {
    Give(kRifle)->attack = 100;
    Open<StrengthenWindow>("StrengthenWindow")->ShowEquipInfo(EquipManager::Instance().GetEquipById(1));
    Play();
    EXPECT_FALSE(IsShown("btnGetMaterial"));
    EXPECT_EQ(Text("property1/labNPro"), "104");

    // The reply carries no data, and the window takes it as a failed attempt.
    Deliver(NetWorkCMD::GOODS_STREN, Make<SCMD15062>());
    Tap("btnStreng1");
    // 0.4 seconds after the reply the outcome has not been told yet, so the tap just made must
    // have sent nothing. After 1.4 seconds more the tip is up and the second button works again.
    Play(0.4f);
    Shot("strengthen_failed");
    EXPECT_TRUE(local->commands.empty());
    Play(1.4f);
    EXPECT_EQ(Tip(), TextOf("strength_failed"));
    Tap("btnStreng2");
    EXPECT_EQ(LastSent(), "15062 gid=1 type=1");
}

TEST_F(UpgradeWindows, ASecondTapBeforeThePlayerCanSeeWhatTheFirstDidCostsNothing) {
    Give(kRifle);
    constexpr int kGrenade = 20001;
    // The skill window needs a learned skill to upgrade. The list gets a clone, so that the
    // player's skill is a different object from the one looked up by type id.
    SkillManager::Instance().PlayerSkillList.Set(kGrenade,
                                                 SkillManager::Instance().GetSkillVOByTypeId(kGrenade)->Clone());
    const struct {
        const char* button;
        int cmd;
        std::function<Ref<BaseWindow>()> open;
    } cases[] = {
        {"offset/btnOK", NetWorkCMD::UP_EQUIP_STAR,
         [] {
             const Ref<UpStarWindow> window = Open<UpStarWindow>("UpStarWindow");
             window->ShowWeapon(EquipManager::Instance().GetEquipById(1));
             return window;
         }},
        {"btnUpgrd", NetWorkCMD::UPDATE_SKILL, [] { return Open<SkillWindow>("SkillWindow"); }},
    };
    for (const auto& each : cases) {
        // An empty object is enough of an answer here, since the test counts requests and not
        // their effect.
        local->replies[each.cmd] = "{}";
        const Ref<BaseWindow> window = each.open();
        Play();
        const auto sent = [&] {
            return std::ranges::count(local->commands, each.cmd, &support::FakeLocalServer::Command::cmd);
        };
        Tap(each.button);
        // A hasty second tap, and a mouse's double click.
        for (const float after : {0.04f, 0.08f}) {
            // The taps fall at 0, 0.04 and 0.12 seconds, and the count is taken at 0.16. Only the
            // first may have been sent by then; after a longer Play the button must work again and
            // bring the count to 2.
            Play(after);
            Tap(each.button);
        }
        Play(0.04f);
        EXPECT_EQ(sent(), 1) << each.button;
        Play();
        Tap(each.button);
        Play();
        EXPECT_EQ(sent(), 2) << each.button << ": a tap once the change is seen";
        window->Close();
        Play();
    }
}

TEST_F(UpgradeWindows, AnExperienceItemUsedElsewhereReportsTheLevelsReallyGained) {
    struct Scene : GameScene {
        void OnPlayerLevelUp(int oldLevel, int newLevel) override { levelUps.emplace_back(oldLevel, newLevel); }
        std::vector<std::pair<int, int>> levelUps;
    };
    const auto scene = Make<Scene>();
    SceneManager::Instance().CurrentSence = scene;
    Open<BaseWindow>("UseDaoJuWin");
    Play();

    // Level 5 raises no report, the step to 7 reports the pair (5, 7), and the second 7 adds
    // nothing. A report for every reply would leave more than one pair in the list.
    for (const int level : {5, 7, 7}) {
        Player().level = level;
        Deliver(NetWorkCMD::USE_DAOJU, Make<SCMD15010>());
    }
    EXPECT_THAT(scene->levelUps, ElementsAre(std::pair(5, 7)));
}

class Training : public UpgradeWindows {
protected:
    static void Begin(int points) {
        Player().level = 10;
        Player().tried = points;
        Open<UpPowerWindow>("fixture/Training");
        Play();
    }

    static void Pick(int cell) { Tap(fmt::format("weaponList0/{}", cell)); }
};

TEST_F(Training, PicksShowTheirGainsUpToTheCapAndCostFatigue) {
    // Crit starts at 4 and two drinks add 4 apiece. That would make 12, but the row shows +6(max),
    // as the cap at this level is 10. The sixth value starts at its cap, so its row shows (max)
    // with no gain.
    Player().SetCrit(4);
    Player().ten = EquipManager::Instance().GetUpPowerAndLevelVO(10)->ten;
    for (const Shared<GoodsInfo>& drink : {Give(kDrink), Give(kDrink)}) {
        drink->hp = 20;
        drink->crit = 4;
        drink->tired = 30;
    }
    Begin(30);
    EXPECT_THAT(Text("row6"), EndsWith(" 10"));

    Tap("btnReFull");
    Pick(0);
    Pick(1);
    EXPECT_THAT(Text("row1"), EndsWith("0    [33cc00]+40[-]"));
    EXPECT_THAT(Text("row5"), EndsWith("4    [33cc00]+6(max)[-]"));
    EXPECT_THAT(Text("row6"), EndsWith("10    [33cc00](max)[-]"));
    // Two drinks cost 60 fatigue and the player has 30, so the confirmation is refused with a tip.
    EXPECT_THAT(Text("labMsg"), EndsWith("30%    [ff0000]-60[-]"));
    Tap("btnOk");
    EXPECT_EQ(Tip(), TextOf("PLAYER_UPPOWER_TIRED_LOW"));

    // A second tap on a picked cell drops it again. The drink that is left costs 30, just what the
    // player has. Which of the two ids it is depends on the order of the cells, so the pattern
    // takes either.
    Pick(1);
    Tap("btnOk");
    EXPECT_THAT(LastSent(), testing::MatchesRegex("15302 gids=[12]"));
    Deliver(NetWorkCMD::PLAYER_UPPOWER, Make<SCMD15010>());
    EXPECT_TRUE(IsShown("btnReFull"));
    EXPECT_THAT(Text("labMsg"), EndsWith("30%"));
}

TEST_F(Training, FatigueComesBackAPointAMinuteUntilItIsFull) {
    // Two points are missing from 100 at a minute apiece, hence 00:02:00. The waits of 61 seconds
    // go one second past the minute, so that the point has surely arrived.
    Begin(98);
    EXPECT_EQ(Text("labTime"), "00:02:00");
    Play(61);
    EXPECT_EQ(Text("labProg"), "99/100");
    EXPECT_TRUE(IsShown("LoadingGo"));

    Play(61);
    EXPECT_EQ(Text("labProg"), "100/100");
    EXPECT_EQ(Text("labTime"), "00:00:00");
    EXPECT_FLOAT_EQ(ui::At<ui::Panel>(At("panel")).clipCenter.y, 230);
    EXPECT_FALSE(IsShown("LoadingGo"));
}

}  // namespace
}  // namespace nightreap
