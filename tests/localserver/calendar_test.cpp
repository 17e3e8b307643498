/*
 * Moves a simulated wall clock over the ends of days, months and years and checks what the local
 * server makes of them: energy that comes back, daily tasks that are replaced and the check-in
 * calendar. A test sets the clock, often together with a login, then sends a command and reads the
 * reply or the tables. Several tests leave out the login after midnight, so that the command
 * itself has to bring in the new day.
 */
#include <functional>
#include <map>

#include "engine/core/time.hpp"
#include "game/data/state/task_manager.hpp"
#include "localserver/server_fixture.hpp"

namespace nightreap::localserver {
namespace {

using engine::DateTime;

class Calendar : public LocalServerTest {
protected:
    // The clock is set before the login, because the login counts by it. A negative secondsLater
    // sets it to before the given moment.
    static Json LoginAt(const DateTime& moment, int secondsLater = 0) {
        engine::WallClock::Simulate(moment.ToUnix() + secondsLater);
        return Login();
    }
    // One status for each cell of the month: 0 is closed, 1 can be taken now, 2 has been taken.
    // Cells go by the check-ins made and not by the date, so the first one can still be taken on
    // the 29th.
    static std::vector<int> Days(const Json& reply) { return Column(reply["dialycheck"], "list", "status"); }
    static Json CheckIn(const std::string& id, const char* isDouble = "0") {
        return Ask<CCMD61000>(DIALY_CHECK_IN, id, isDouble);
    }

    /// The state and progress of each task that a list holds, by row id.
    using TaskList = std::map<int, std::pair<int, int>>;
    // Has the same shape as Shown(), so the server's list and the client's can be compared whole,
    // whatever the order of their rows.
    static TaskList Listed(const Json& reply) {
        TaskList list;
        for (const Json& row : reply.Get("task").Items())
            list[row["id"].ToInt()] = {row["state"].ToInt(), row["num"].ToInt()};
        return list;
    }
    /// What the client lists, after every reply so far.
    static TaskList Shown() {
        TaskList list;
        for (const auto& [id, task] : TaskManager::Instance().playerTaskDic) list[id] = {task->state, task->num};
        return list;
    }
};

TEST_F(Calendar, EnergyAndDailyTasksFollowTheClockOverEveryKindOfMidnight) {
    // An ordinary midnight, one that also ends a month and one that ends a year.
    for (const DateTime& evening :
         {DateTime{2026, 3, 12, 23, 55}, DateTime{2026, 3, 31, 23, 55}, DateTime{2026, 12, 31, 23, 55}}) {
        SCOPED_TRACE(evening.month);
        LoginAt(evening);
        SetLevel(50);
        Win(101);
        const int full = Player().Int("max_energy");
        const int dailyId = Task(kDailyFights).Int("id");
        // 299 seconds after 23:55 it is 23:59:59: one second short of the 300 that a point takes,
        // and still the same day.
        LoginAt(evening, 299);
        EXPECT_EQ(Held("energy"), full - 5);
        EXPECT_EQ(Task(kDailyFights).Int("num"), 1);

        Restart();
        LoginAt(evening, 12 * 60);
        // Twelve minutes are two whole points, so 3 of the 5 spent are still missing. The stamp
        // moves on by just those 600 seconds, and the other 120 count towards the next point.
        EXPECT_EQ(Held("energy"), full - 3);
        EXPECT_EQ(Player().Long("energy_time"), evening.ToUnix() + 600);
        // The daily task is a new row with a higher id and no progress, while the finished
        // kFirstFight stays finished over midnight.
        EXPECT_GT(Task(kDailyFights).Int("id"), dailyId);
        EXPECT_EQ(Task(kDailyFights).Int("num"), 0);
        EXPECT_EQ(Task(kFirstFight).Int("state"), TASK_FINISH);

        LoginAt(evening, -3600);
        EXPECT_EQ(Held("energy"), full - 3) << "a clock set back takes nothing";
        EXPECT_EQ(Player().Long("energy_time"), evening.ToUnix() - 3600) << "and its restore clock starts again";
        // The stamp stands an hour before the evening, so two hours have passed: 24 points for 3
        // missing. The energy stops at full and the stamp goes to 0.
        LoginAt(evening, 3600);
        EXPECT_EQ(Held("energy"), full);
        EXPECT_EQ(Player().Long("energy_time"), 0);
    }
}

TEST_F(Calendar, AWinJustAfterMidnightCountsOnTheNewDaysRowsAndTellsTheOldOnesGone) {
    const DateTime evening{2026, 3, 12, 23, 59};
    LoginAt(evening);
    SetLevel(50);
    const int yesterday = Task(kDailyFights).Int("id");
    // Only the clock moves, to 00:01. Without a login in between, the win has to replace the daily
    // rows itself before it counts.
    engine::WallClock::Simulate(evening.ToUnix() + 120);
    const Json won = Win(101);
    const std::vector<int> ids = Column(won, "task", "id");
    const auto told = std::ranges::find(ids, yesterday);
    ASSERT_NE(told, ids.end()) << "the client is told that yesterday's row went";
    // Both columns come from the same rows of the reply, so the position found among the ids also
    // picks the state.
    EXPECT_EQ(Column(won, "task", "state").at(told - ids.begin()), std::stoi(C("TASK_EXPIRED")));
    EXPECT_GT(Task(kDailyFights).Int("id"), yesterday);
    EXPECT_EQ(Task(kDailyFights).Int("num"), 1);

    Restart();
    // At 00:59 it is still the day of the win, so this start must not replace the row again.
    LoginAt(evening, 3600);
    EXPECT_EQ(Task(kDailyFights).Int("num"), 1) << "the next start of the day keeps it";
}

TEST_F(Calendar, TheFirstWorkOfADayAnswersEveryTaskRowThatTheNewDayChanged) {
    // Each day another piece of work is the first after midnight, in a hub whose list came before it. A refused
    // reply, whose sections the client drops, leaves the day's change to the next.
    const int hat = Give(kHat);
    const std::vector<std::pair<const char*, std::function<void()>>> works{
        {"a task award", [] { Ask<CCMD15608>(GET_TASK_AWARD, Task(kFirstFight).Int("id")); }},
        {"strengthening", [] { Ask<CCMD15062>(GOODS_STREN, kWielded, 0); }},
        {"composing", [] { Ask<CCMD15307>(COMPOSE_GOODS, kScrapRow, 1); }},
        {"a refused decompose, then a win",
         [hat] {
             ExpectRefusal("DECOMP_MATERIAL_ERROR0", SALE_DECOM_GOODS, Make<CCMD15306>(2, std::vector{hat}));
             Win(101);
         }},
    };
    DateTime evening{2026, 3, 12, 23, 59};
    LoginAt(evening);
    SetLevel(50);
    // Finishes kFirstFight, whose award the first piece of work claims.
    Win(101);
    for (const auto& [name, work] : works) {
        SCOPED_TRACE(name);
        LoginAt(evening);
        const int yesterday = Task(kDailyFights).Int("id");
        engine::WallClock::Simulate(evening.ToUnix() + 90);
        work();
        // Read before the Login() below, whose reply would renew the client's list and hide a row
        // that the work left stale.
        const TaskList shown = Shown();
        EXPECT_FALSE(shown.contains(yesterday));
        EXPECT_EQ(Task(kDailyRifle).Int("state"), TASK_FINISH) << "the rifle held meets today's task at once";
        EXPECT_EQ(shown, Listed(Login())) << "the list is what a new start lists";
        // Each work gets a midnight of its own, which nothing before it has handled.
        evening = DateTime::FromUnix(evening.ToUnix() + 24 * 3600);
    }
}

TEST_F(Calendar, OneCheckInADayAndANewCalendarEachMonthAndYear) {
    // The last second of the day: the login at the next midnight comes one second later and
    // already opens the second cell.
    EXPECT_THAT(Days(LoginAt({2026, 12, 29, 23, 59, 59})), ElementsAre(1, 0, 0, 0));
    const Json doubled = CheckIn("12_1", "1");
    EXPECT_THAT(Column(doubled, "gotGoods", "num"), ElementsAre(100));
    EXPECT_THAT(Days(doubled), ElementsAre(2, 0, 0, 0));
    ExpectRefusal("DIALY_CHECK_ERROR1", DIALY_CHECK_IN, Make<CCMD61000>("12_2"));

    EXPECT_THAT(Days(LoginAt({2026, 12, 30})), ElementsAre(2, 1, 0, 0));
    EXPECT_THAT(Column(CheckIn("12_2"), "goods", "goods_id"), ElementsAre(kHat, kHat));
    LoginAt({2026, 12, 31, 23, 59, 59});
    EXPECT_FALSE(CheckIn("12_3").Has("gotGoods"));
    // The third cell lists no goods but raises the energy, from a new player's 20 to 24.
    EXPECT_EQ(Held("energy"), 24);

    EXPECT_THAT(Days(LoginAt({2027, 1, 1})), ElementsAre(1, 0, 0, 0));
    LoginAt({2027, 1, 31});
    CheckIn("1_1");
    EXPECT_THAT(Days(LoginAt({2027, 2, 1})), ElementsAre(1, 0, 0, 0));
    // December 2026 has three check-ins by now, and none of them may count for December 2027.
    EXPECT_THAT(Days(LoginAt({2027, 12, 29})), ElementsAre(1, 0, 0, 0));
    M("player_dialycheck").AddData({{"player_id", 0}, {"month", 12}, {"day", 1}, {"check_time", 3}});
    EXPECT_THAT(Days(Login()), ElementsAre(2, 1, 0, 0)) << "a row without a year counts as this year's";
}

TEST_F(Calendar, ACheckInJustAfterMidnightAtAMonthsEndBelongsToTheMonthOfItsCell) {
    // 30 and 31 days, February of a common year and of a leap year, and the year's end.
    for (const DateTime& lastDay : {DateTime{2026, 4, 30}, DateTime{2026, 5, 31}, DateTime{2027, 2, 28},
                                    DateTime{2028, 2, 29}, DateTime{2026, 12, 31}}) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", lastDay.year, lastDay.month, lastDay.day));
        // One second past 23:59:59 is the next day whatever the length of the month, so the test
        // needs no table of month lengths.
        const int64_t midnight = DateTime{lastDay.year, lastDay.month, lastDay.day, 23, 59, 59}.ToUnix() + 1;
        const DateTime firstDay = DateTime::FromUnix(midnight);
        ASSERT_EQ(firstDay.day, 1);
        M("player_dialycheck").Clear();
        // The calendar came with a login before midnight; its cell is taken after it.
        engine::WallClock::Simulate(midnight - 30);
        const std::string cell = fmt::format("{}_1", lastDay.month);
        ASSERT_THAT(Days(Login()), ElementsAre(1, 0, 0, 0));
        engine::WallClock::Simulate(midnight + 30);
        // The reply shows the new month already. None of its cells is open, because the check-in
        // for the old month was made today.
        EXPECT_THAT(Days(CheckIn(cell)), ElementsAre(0, 0, 0, 0)) << "today's check-in is made";
        ExpectRefusal("DIALY_CHECK_ERROR1", DIALY_CHECK_IN, Make<CCMD61000>(fmt::format("{}_1", firstDay.month)));

        EXPECT_THAT(Days(LoginAt(firstDay, 24 * 3600)), ElementsAre(1, 0, 0, 0)) << "the new month lost no day";
        // The clock goes back to the last day itself. The first cell is taken, but the check-in
        // was made on the day after, so this day still has one to make.
        EXPECT_THAT(Days(LoginAt(lastDay)), ElementsAre(2, 1, 0, 0)) << "the old month has its day";
        // The same month of the next year has every day of its own.
        const DateTime nextYear{lastDay.year + 1, lastDay.month, 1, 12};
        EXPECT_THAT(Days(LoginAt(nextYear)), ElementsAre(1, 0, 0, 0));
        EXPECT_TRUE(CheckIn(cell).Has("gotGoods"));
    }
}

TEST_F(Calendar, ACellTakenAfterTheClockWentBackOverTheYearsEndIsNextYears) {
    ASSERT_THAT(Days(LoginAt({2027, 1, 1, 0, 0, 30})), ElementsAre(1, 0, 0, 0));
    engine::WallClock::Simulate(DateTime{2026, 12, 31, 23, 59}.ToUnix());
    // The clock stands in December 2026 and the cell is one of January. It counts for the January
    // that is a minute away and not for the one eleven months back, as the two logins below tell
    // apart.
    CheckIn("1_1");
    EXPECT_THAT(Days(LoginAt({2027, 1, 2})), ElementsAre(2, 1, 0, 0));
    EXPECT_THAT(Days(LoginAt({2026, 1, 2})), ElementsAre(1, 0, 0, 0));
}

}  // namespace
}  // namespace nightreap::localserver
