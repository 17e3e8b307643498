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
    /// Replaces the daily tasks of an earlier day, and opens the tasks whose predecessor was collected. Answers every
    /// row it changed: those that went, marked as expired, those it added, and those the check of met tasks moved.
    static MData ResetTask();
    /// Finishes open tasks whose condition the player meets already, and answers the rows it moved.
    static MData CheckTaskBefore();

private:
    static Row AddTask(const TaskVO& task, Json state);
    static Row AddDailyTask(const TaskVO& task);
    /// Answers the rows that went, then those made in their place.
    static MData RenewDailyTasks();
    static MData OpenFollowUps();

    static void ReadTask(const std::vector<int>& ids);
    void GetTaskAward(int id);
    void GiveAward(const Row& task);
};

}  // namespace nightreap::localserver
