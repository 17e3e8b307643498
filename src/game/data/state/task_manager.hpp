#pragma once

#include "game/base/base_manager.hpp"
#include "game/base/events.hpp"
#include "game/base/records/task_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

struct TaskType {
    static constexpr int DIALY = 1;
    static constexpr int CHALLENGE = 2;
    static constexpr int ACHIEVEMENT = 3;
};

struct TaskState {
    static constexpr int TASK_NEW = 0;
    static constexpr int TASK_READ = 1;
    /// Done, with the award still to take.
    static constexpr int TASK_FINISH = 2;
    static constexpr int TASK_AWARD = 3;
    static constexpr int TASK_EXPIRED = 4;
};

/// The task templates and the player's open tasks.
class TaskManager : public BaseManager, public engine::Single<TaskManager> {
public:
    void InitData();
    Shared<TaskVO> GetTaskVO(int taskId) const { return TaskDic.Get(taskId); }

    void UpdateTask(const std::vector<Shared<TaskVO>>& list);
    void ReSetTaskOrder();
    /// Negative when `a` is shown first.
    static int SortCompare(const TaskVO& a, const TaskVO& b);

    void GetTaskAward(int taskId);
    void ReadTask(std::vector<int> ids);
    void GetAllTask();

    /// Raised after a reply's tasks were taken, also those that a new day brought.
    DelegateEvent OnTaskUpdateDelegateEvent;

    /// By the player's own task id, in display order.
    OrderedMap<int, Shared<TaskVO>> playerTaskDic;
    TableById<TaskVO> TaskDic;
};

}  // namespace nightreap
