/*
 * Plays through the skill window, the task window, the check-in calendar and the gun collection,
 * comparing what their labels say with the records held by the managers and the player. A scenario
 * stages a save, enters the hub, taps through windows by node path, and reads prices or balances
 * before the tap that changes them. Several then go through ComeBackLater or a moved wall clock,
 * to see that progress outlives a restart and that a new day begins on time. StageSave, UseTable
 * and the first clock move come before GoHome, because the hub loads from them.
 */
#include "engine/core/time.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "hud/core/fight/skill_button.hpp"
#include "journeys/campaign_journey.hpp"
#include "support/proving_ground.hpp"

namespace nightreap {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kGrenade = 20001;
constexpr int kShockwave = 20007;

class Skills : public ProgressJourney {
protected:
    // Looks the record up again at each call, so a check made after ComeBackLater does not read a
    // record kept from before it. The id must be one the manager holds, since the result is
    // dereferenced at once.
    static const SkillVo& Skill(int id) { return *SkillManager::Instance().GetPlayerSkillById(id); }

    // Finds the row by the name it shows, so the tests don't depend on the order of the list. The
    // loop has no bound of its own: the id must belong to a skill that is listed.
    void Select(int id) {
        for (int row = 0;; ++row) {
            const std::string path = fmt::format("SkillListItem[{}]", row);
            if (Text(path + "/labName") == Skill(id).NameID) return Tap(path);
        }
    }
};

TEST_F(Skills, UpgradesCostWhatIsShownEvenRightAfterEquipping) {
    support::StageSave({.level = 12, .gold = 5000, .cash = 500});
    GoHome();
    Visit("qiangba");
    Select(kShockwave);
    ExpectTitle("SkillWindow");
    Wait(0.5f);
    Snap("skills");
    Order("SkillWindow/btnEquip");
    // The equip button is a toggle: this first tap leaves the status at 0, and the second one,
    // after the upgrades, brings it to 1.
    EXPECT_EQ(Skill(kShockwave).status, 0);

    for (const int level : {2, 3}) {
        // The price has to be read before the tap, as the label may show the next level's price
        // afterwards. The skill starts at level 1, so the two rounds reach 2 and 3.
        const int left = Player().gold - std::stoi(Text("SkillWindow/txtNeedGold"));
        Order("SkillWindow/btnUpgrd");
        EXPECT_EQ(Player().gold, left);
        // The brackets belong to the colour markup around the number, so "]2[" matches a 2 that
        // stands alone and not the one in 12.
        EXPECT_THAT(Text("SkillWindow/txtNowLV"), HasSubstr(fmt::format("]{}[", level)));
        EXPECT_THAT(Tree("SkillWindow/ListContent"), HasSubstr(fmt::format("Lv{}", level)));
    }

    Order("SkillWindow/btnEquip");
    const int price = std::stoi(Text("SkillWindow/txtNeedGold2"));
    Order("SkillWindow/btnOneKeyUpgrade");
    EXPECT_EQ(Player().cash, 500 - price);
    Snap("upgraded");
    EXPECT_FALSE(IsShown("SkillListItem[0]/spNotice"));
    EXPECT_TRUE(IsShown("SkillListItem[1]/spNotice"));

    ComeBackLater();
    // One tap on the one-key upgrade went from level 3 to 12, the player's own level in the staged
    // save.
    EXPECT_EQ(Skill(kShockwave).level, 12);
    EXPECT_EQ(Skill(kShockwave).status, 1);
}

// Taps the grenade's equip button once, which takes it out of the slots, and upgrades the
// shockwave once. The fight must follow both changes though neither was made in it.
TEST_F(Skills, TheNextFightsSlotsHoldWhatWasEquipped) {
    support::StageSave({.level = 8, .gold = 5000, .clearedUpTo = 101});
    GoHome();
    Visit("qiangba");
    Select(kGrenade);
    Order("SkillWindow/btnEquip");
    Select(kShockwave);
    Order("SkillWindow/btnUpgrd");
    Back();

    support::EnterProvingGround(*this);
    // Keyed by skill id, so the order of the buttons on the joystick doesn't matter.
    std::map<int, Shared<SkillLevelVo>> slots;
    for (const Ref<SkillButton>& slot : Await("Joystick").GetAllInTree<SkillButton>()) {
        slots[slot->SkillId] = slot->skillLevelVo;
    }
    EXPECT_FALSE(slots.contains(kGrenade));
    // One upgrade from level 1 gives level 2, so the slot must carry that level's record; a slot
    // still on the level 1 record would fight with the old values.
    EXPECT_TRUE(slots[kShockwave] == Skill(kShockwave).getLevelVo(2));
}

// One gold and one cash are less than either price, so each button must answer with the message
// for its own currency, and the level must stay at 1.
TEST_F(Skills, AnUpgradeThatCannotBePaidChangesNothing) {
    support::StageSave({.level = 4, .gold = 1, .cash = 1});
    GoHome();
    Visit("qiangba");
    ExpectRefusal("SkillWindow/btnUpgrd", "GOLD_NOT_ENOUGH");
    ExpectRefusal("SkillWindow/btnOneKeyUpgrade", "CASH_NOT_ENOUGH");
    EXPECT_EQ(Skill(kGrenade).level, 1);
}

using Tasks = ProgressJourney;

// Follows the dot from the hub's button to the window's tab, claims a daily task and then a
// challenge, and sees both stay claimed after a restart.
TEST_F(Tasks, AFinishedTaskWearsADotUntilItsAwardIsClaimed) {
    support::StageSave({.level = 5, .gold = 5000});
    GoHome();
    StrengthenTwice();
    Await("HomeInfoWindow/btnTask/notice", 1);

    Tap("HomeInfoWindow/btnTask");
    Await("TaskWindow/btnTask/notice", 1);
    ExpectTitle("TaskWindow");
    Wait(2);
    Snap("daily");
    // Read only now, since the strengthening above has spent some of the staged 5000. The award is
    // then exactly 300 gold and 3 of item 11001 on top.
    const int gold = Player().gold;
    const int steel = Held(11001);
    Order("TaskItem/btnViewInfo");
    EXPECT_EQ(Player().gold, gold + 300);
    EXPECT_EQ(Held(11001), steel + 3);
    Dismiss("GetGoodsWin");
    EXPECT_FALSE(IsShown("TaskWindow/btnTask/notice"));

    // The challenge is claimed from its detail window, and its successor takes its place.
    Tap("TaskWindow/btnChallenge");
    Tap("TaskItem");
    Wait(0.5f);
    Snap("detail");
    Tap("TaskDetailWindow/award2/13001");
    Dismiss("WeaponTip");
    Order("TaskDetailWindow/btnOK");
    EXPECT_FALSE(IsShown("TaskDetailWindow"));
    Dismiss("GetGoodsWin");
    EXPECT_THAT(Tree("TaskWindow/ListContent"), HasSubstr("Gunsmith"));
    Snap("challenges");
    Back();
    // The hub's dot is expected to go only here, when both the daily task and the challenge have
    // been claimed.
    AwaitGone("HomeInfoWindow/btnTask/notice", 1);

    ComeBackLater();
    Tap("HomeInfoWindow/btnTask");
    Await("TaskItem");
    EXPECT_THAT(Tree("TaskWindow"), Not(HasSubstr("Upkeep")));
    EXPECT_EQ(Held(13001), 6);
}

TEST_F(Tasks, AnAwardThatTheBackpackCannotHoldStaysToBeClaimed) {
    // A single task that one strengthening finishes and that pays an item, so the claim needs room
    // in the backpack. As it is the only row of the table, "TaskItem" can mean no other daily
    // task.
    const TaskVO task{.task_id = 900, .type = TaskType::DIALY, .award = "goods|40000|1|1", .condition = "qianghua|1"};
    TableById<TaskVO> tasks;
    tasks.Set(task.task_id, Make<TaskVO>(task));
    // The stack of 60 guns is what fills the backpack.
    support::StageSave({.level = 5, .items = {{40100, 1, 60}}});
    UseTable("task", tasks);
    // The next day's tasks come from that table.
    MoveWallClock(24 * 3600);
    GoHome();
    Visit("daojuxiangzi");
    Wait(0.5f);
    Snap("full");
    Tap("EquipInfoPanel/btnStrengthen");
    Order("StrengthenWindow/btnStreng1");
    Back();
    Back();

    Tap("HomeInfoWindow/btnTask");
    ExpectRefusal("TaskItem/btnViewInfo", "BACKPACK_IS_FULL");
    // The refusal must leave the task finished and unclaimed, and the dot is the sign of that.
    EXPECT_TRUE(IsShown("TaskWindow/btnTask/notice"));
}

using TasksAtMidnight = CampaignJourney;

TEST_F(TasksAtMidnight, WorkJustAfterMidnightFromAHubLoadedBeforeItCountsForTheNewDay) {
    support::StageSave({.level = 5, .gold = 5000});
    // Used twice with the same numbers: two strengthenings make 2/2 and one attempt makes 1/3,
    // both right after midnight and at the next start.
    const auto expectTodaysCounts = [&](const char* shot) {
        Tap("HomeInfoWindow/btnTask");
        Await("TaskItem");
        const std::string list = Tree("TaskWindow/ListContent");
        EXPECT_THAT(list, HasSubstr("Upkeep [33ffff](2/2)"));
        EXPECT_THAT(list, HasSubstr("Daily Patrol [33ffff](1/3)"));
        // The check above fails if the name is absent, so equal first and last positions mean that
        // it occurs exactly once.
        EXPECT_EQ(list.find("Upkeep"), list.rfind("Upkeep")) << "yesterday's row is gone";
        Snap(shot);
        Back();
    };
    // Set before GoHome, so that the hub loads the tasks of 10 March. The next move crosses
    // midnight with that hub still running.
    MoveWallClock({2026, 3, 10, 23, 58});
    GoHome();
    MoveWallClock({2026, 3, 11, 0, 0, 30});
    StrengthenTwice();
    ASSERT_TRUE(Attempt({1, 101}));
    expectTodaysCounts("after-midnight");

    Quit();
    // Still 11 March, so this start must keep the counts and not begin a new day.
    MoveWallClock({2026, 3, 11, 9});
    GoHome();
    expectTodaysCounts("next-start");
}

// 15 March 2026 is a Sunday. The calendar, the city's maps and the daily tasks must each turn to
// Monday in the running hub.
TEST_F(TasksAtMidnight, AHubLeftRunningOverSundaysMidnightShowsMondayWithoutARestart) {
    constexpr int kOutskirts = 9999;
    constexpr int kMonday = 1;
    support::StageSave({.level = 7, .gold = 5000, .items = {{40100, 1, 1, true}, {21001, 1, 1, true}}});
    // Cells count from 0 and are filled by days claimed, not by date: Sunday's claim takes cell 0,
    // so Monday's is cell 1.
    const auto isOffered = [&](int cell) {
        return Await(fmt::format("DialyCheckItem[{}]/bgSprite", cell)).Get<ui::Sprite>()->spriteName() ==
               "registeritk02";
    };
    const auto dailyTasks = [&](const char* shot) {
        Tap("HomeInfoWindow/btnTask");
        Await("TaskItem");
        Wait(0.5f);
        Snap(shot);
        // Counted before Back, while the window still holds its rows.
        const int rows = Await("TaskWindow/ListContent").ChildCount();
        Back();
        return rows;
    };

    MoveWallClock({2026, 3, 15, 23, 58});
    GoHome();
    const auto& outskirts = MapManager::Instance().GetCityVOById(kOutskirts)->maps;
    const auto monday = std::ranges::find(outskirts, kMonday, [](const Shared<MapVO>& map) { return map->openday; });
    ASSERT_NE(monday, outskirts.end());
    // The id is copied while it is still Sunday, because which map is shown changes at midnight.
    const int sunday = (*std::ranges::find_if(outskirts, &MapVO::isShow))->id;
    Tap("HomeInfoWindow/btnDialyCheck");
    Tap("btncheckIn");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Text("DialyCheckWindow/labTip"), "March\nDays claimed: [ffd56a]1[-]");
    EXPECT_FALSE(isOffered(1)) << "Monday's cell waits for Monday";

    // The calendar stays open over midnight.
    MoveWallClock({2026, 3, 16, 0, 0, 30});
    EXPECT_TRUE(WaitUntil([&] { return isOffered(1); }, 5));
    Wait(1);
    Snap("check-in-after-midnight");
    Tap("btncheckIn");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Text("DialyCheckWindow/labTip"), "March\nDays claimed: [ffd56a]2[-]");
    EXPECT_TRUE(IsShown("DialyCheckItem[1]/btnChecked"));
    Tap("DialyCheckWindow/closeBtn");

    Visit("ditu01");
    Tap("WorldMap/city9999");
    Await(fmt::format("content/{}", (*monday)->id));
    Wait(1);
    Snap("city-after-midnight");
    EXPECT_FALSE(IsShown(fmt::format("content/{}", sunday)));
    Tap("FuBenWindow/closeBtn");
    Tap("WorldMap/closeBtn");
    Attempt({kOutskirts, (*monday)->id});

    StrengthenTwice();
    const int afterMidnight = dailyTasks("tasks-after-midnight");
    ComeBackLater();
    // The restart builds the list anew for Monday, so an equal number of rows means that the
    // running hub had already changed over.
    EXPECT_EQ(afterMidnight, dailyTasks("tasks-at-the-next-start"));
}

using Collection = ProgressJourney;

TEST_F(Collection, PaysOnceForEachStarOfAGunThatWasOwned) {
    // Cash starts at 0, so the balance is the sum of what the awards paid. Gun 40100 is owned with
    // one star and with three.
    support::StageSave({.cash = 0, .items = {{40100, 1}, {40100, 3}, {40200, 5}}});
    GoHome();
    Visit("yifugui01");
    Await("TuJianGunItem_40100");
    ExpectTitle("TuJianWindow");
    Tap("TuJianWindow/btn1");
    // Counts the guns in the goods table and not those in the save, as the collection also lists
    // guns that were never owned.
    const auto guns = std::ranges::count(GoodsListManage::Instance().goodsBasic.Values(), GoodsType::TYPE_1,
                                         [](const Shared<GoodsBasic>& basic) { return basic->type; });
    EXPECT_EQ(Await("TuJianWindow/ListContent").ChildCount(), guns) << "a row for each gun";
    Snap("guns");
    EXPECT_EQ(Text("TuJianGunItem_40100/labValue"), "25");

    Tap("TuJianGunItem_40100/2");
    Dismiss("WeaponTip");
    Order("TuJianGunItem_40100/btnAward");
    Dismiss("GetGoodsWin");
    EXPECT_EQ(Player().cash, 25);

    ComeBackLater();
    Visit("yifugui01");
    Order("TuJianGunItem_40100/btnAward");
    // The second claim pays nothing: 25 stays 25. Gun 40200 was never claimed, so its amount is
    // still on show below.
    EXPECT_EQ(Player().cash, 25);
    EXPECT_FALSE(IsShown("TuJianGunItem_40100/labValue"));
    EXPECT_TRUE(IsShown("TuJianGunItem_40200/labValue"));
}

}  // namespace
}  // namespace nightreap
