#pragma once

#include "localserver/base_modle.hpp"

namespace nightreap::localserver {

/// The player's tasks: the first ones, the daily renewal, follow-ups, and paying out.
class TaskModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    static void InitTask();
    /// A new row that is not yet in the table.
    static Row MakeNewTask(const TaskVO& task);
    /// Renews the tasks and lists those not yet paid out, after `row` when one is given.
    static MData GetAllTaskInfo(const std::optional<Row>& row = {});
    /// Replaces the daily tasks of an earlier day, and opens the tasks whose predecessor was collected. Answers the
    /// rows that went, marked as expired.
    static MData ResetTask();
    /// Finishes open tasks whose condition the player meets already.
    static void CheckTaskBefore();

private:
    static void AddTask(const TaskVO& task, Json state);
    static void AddDailyTask(const TaskVO& task);
    static MData RenewDailyTasks();
    static bool OpenFollowUps();

    static void ReadTask(const std::vector<int>& ids);
    void GetTaskAward(int id);
    void GiveAward(const Row& task);
};

}  // namespace nightreap::localserver
