/*
 * Tests the task list and the task detail window on tasks stored in TaskManager. AddTask returns
 * the same shared object that it stores, so a test can read the state after a window or a reply
 * has touched it. What the windows send is read from the local command list, and Deliver stands in
 * for the server's answer.
 */
#include "game/data/state/task_manager.hpp"
#include "hud/core/tasks/task_detail_window.hpp"
#include "hud/core/tasks/task_window.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/award_commands.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

class TaskWindows : public support::WindowTest {
protected:
    static Shared<TaskVO> AddTask(int id, int type, int state, const std::string& award = {}) {
        const auto task = Make<TaskVO>(TaskVO{.type = type, .title = "Task", .award = award, .id = id, .state = state});
        TaskManager::Instance().playerTaskDic.Set(id, task);
        return task;
    }

    static void OpenDetail(const Shared<TaskVO>& task) {
        // The task is handed over before the first frames are played, so the window has it when
        // they run.
        Open<TaskDetailWindow>("TaskDetailWindow")->taskVO = task;
        Play();
    }
};

TEST_F(TaskWindows, OneCommandReportsAllNewTasksOfATabAsSeen) {
    AddTask(1, TaskType::CHALLENGE, TaskState::TASK_NEW);
    AddTask(2, TaskType::CHALLENGE, TaskState::TASK_READ);
    AddTask(3, TaskType::CHALLENGE, TaskState::TASK_NEW);
    const Shared<TaskVO> unseen = AddTask(4, TaskType::ACHIEVEMENT, TaskState::TASK_NEW);
    Open<TaskWindow>("TaskWindow");
    Play();
    EXPECT_TRUE(IsShown("labEmpty"));

    // The second visit to the challenge tab must send nothing more. The one command names 1 and 3,
    // as 2 was read already, and 4 stays new because its tab is not opened.
    for (const char* tab : {"btnChallenge", "btnTask", "btnChallenge"}) Tap(tab);
    Play();
    EXPECT_EQ(At("ListContent").ChildCount(), 3);
    EXPECT_EQ(unseen->state, TaskState::TASK_NEW);
    ASSERT_EQ(local->commands.size(), 1u);
    EXPECT_THAT(local->commands[0].data.As<CCMD15609>()->task_ids, ElementsAre(1, 3));
}

TEST_F(TaskWindows, EachFormOfAwardShowsItsAmountAndAFaultyOneIsLeftOut) {
    // Commas part the awards and bars their fields, with the amount last: goods|11001|2|7 shows 7
    // and goods|11001|9 shows 9. The fourth award, cash|1, is not shown. In the last case
    // goods|11001 and gold lack an amount and are skipped without stopping exp|5 behind them.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"gold|600,goods|11001|2|7,goods|11001|9,cash|1", {"600", "7", "9"}},
        {"goods|11001,gold,exp|5", {"5"}},
    };
    for (const auto& [award, amounts] : cases) {
        OpenDetail(AddTask(1, TaskType::DIALY, TaskState::TASK_READ, award));
        std::vector<std::string> shown;
        for (const Ref<Node>& slot : At("awards").Children()) {
            if (slot->IsActive()) shown.push_back(ui::TextOf(slot, "labValue"));
        }
        EXPECT_EQ(shown, amounts) << award;
        Tap("btnOK");
    }
    // The task is only read, not finished, so btnOK claims nothing.
    EXPECT_TRUE(local->commands.empty());
}

TEST_F(TaskWindows, ALateReplyAboutSeenTasksLeavesAFinishedOneClaimable) {
    const Shared<TaskVO> task = AddTask(7, TaskType::CHALLENGE, TaskState::TASK_FINISH);
    OpenDetail(task);
    // If this reply set the task back to read, the tap below would no longer claim it.
    Deliver(NetWorkCMD::GET_TASK_READ, Make<BaseCommand>());
    EXPECT_EQ(task->state, TaskState::TASK_FINISH);

    Tap("btnOK");
    Play();
    EXPECT_EQ(local->commands.at(0).data.As<CCMD15608>()->task_id, 7);
}

}  // namespace
}  // namespace nightreap
