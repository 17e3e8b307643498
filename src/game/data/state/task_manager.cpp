/*
 * Joins incoming tasks with the texts and types of their templates, keeps the open ones in display
 * order and tells listeners. The requests at the end only send; what comes back enters the list
 * through UpdateTask.
 */
#include "game/data/state/task_manager.hpp"

#include <tuple>

#include "game/data/local_data_manager.hpp"
#include "game/data/state/display_order.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {

void TaskManager::InitData() { LocalDataManager::Instance().LoadTable("task", TaskDic); }

void TaskManager::UpdateTask(const std::vector<Shared<TaskVO>>& list) {
    for (const auto& task : list) {
        const auto basic = GetTaskVO(task->task_id);
        // A task without a template is passed over, and an entry already held under its id stays
        // as it was.
        if (!basic) continue;
        task->title = basic->title;
        task->desc = basic->desc;
        task->type = basic->type;
        // Daily tasks come back every day, so they are never marked as news.
        if (task->type == TaskType::DIALY && task->state == TaskState::TASK_NEW) task->state = TaskState::TASK_READ;

        if (task->state > TaskState::TASK_FINISH) {
            playerTaskDic.Remove(task->id);
        } else {
            playerTaskDic.Set(task->id, task);
        }
    }
    // Sorted before the event, so that listeners find the new order.
    ReSetTaskOrder();
    OnTaskUpdateDelegateEvent();
}

void TaskManager::ReSetTaskOrder() { SortForDisplay(playerTaskDic, SortCompare, &TaskVO::id); }

// The states are compared crosswise, so the higher comes first: a finished task (2) stands before
// a read one (1). With equal states, id 5 stands before id 9.
int TaskManager::SortCompare(const TaskVO& a, const TaskVO& b) {
    return SignOf(std::tie(b.state, a.id) <=> std::tie(a.state, b.id));
}

void TaskManager::GetTaskAward(int taskId) { SendDataToServer(NetWorkCMD::GET_TASK_AWARD, Make<CCMD15608>(taskId)); }

void TaskManager::ReadTask(std::vector<int> ids) {
    SendDataToServer(NetWorkCMD::GET_TASK_READ, Make<CCMD15609>(std::move(ids)));
}

void TaskManager::GetAllTask() { SendDataToServer(NetWorkCMD::GET_ALL_TASK); }

}  // namespace nightreap
