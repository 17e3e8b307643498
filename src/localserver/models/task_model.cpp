/*
 * Keeps the player_task table in step with the configured tasks and pays out finished ones.
 * InitTask fills the table; after that GetAllTaskInfo drives the upkeep through ResetTask, which
 * renews daily tasks, opens follow-ups and then finishes what is already met. Collecting an award
 * marks the row, pays its parts and lists the tasks again, which is also what opens the follow-up
 * of the task just collected.
 */
#include "localserver/models/task_model.hpp"

#include "engine/core/log.hpp"
#include "game/base/records/task_records.hpp"
#include "game/data/state/task_manager.hpp"
#include "localserver/rules/task_progress.hpp"
#include "localserver/times.hpp"
#include "net/commands/award_commands.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

/// Operations whose target is the condition's first field.
constexpr std::string_view kTargetComesFirst[] = {
    "qianghua",      "chouka",        "guanka",      "rongyuduihuan",  "wuxiantiaozhan", "zhuangbeifenjie",
    "jingjichang",   "jinengdengji",  "shilianchou", "qianghuadengji", "wanmeitongguan", "shangchenggoumai",
    "haoyouzhandou", "nenglitisheng", "hecheng",     "haoyourenshu",   "jineng",         "jingjichangliansheng",
    "damo",          "youqingzhi"};

// Reads the amount a task has to reach out of its condition, whose field 0 is the operation. A
// condition "jineng|5" gives "5", while a kill condition takes its third field. Operations not
// named here are done after one time.
Json TargetOf(const Pieces& condition) {
    const std::string& op = condition[0];
    if (std::ranges::count(kTargetComesFirst, op) > 0) return condition[1];
    // The field after damopinzhi is the quality to reach, as IsMetAlready reads it, and not a
    // count, so the target is 1.
    if (op == "damopinzhi" || op == "wanchengquyu") return "1";
    if (op == "kill") return condition[2];
    if (op == "goods") return condition[kGoodsTaskTarget];
    return 1;
}

// Covers the operations that can be judged from the player's present state. Any other operation
// answers false, and its task has to move by reported progress.
bool IsMetAlready(const Pieces& condition) {
    const std::string& op = condition[0];
    if (op == "wanmeitongguan") return IsCityPerfect(condition.Int(1));
    if (op == "damopinzhi") {
        return std::ranges::any_of(M("goods"),
                                   [&](const Row& item) { return item.Int("quality") >= condition.Int(1); });
    }
    if (op != "qianghuadengji") return false;
    // For "qianghuadengji|10|4|2" one item of type 4 and subtype 2 at level 10 or above is enough.
    const MData items = M("goods").where({{"type", condition.Int(2)}, {"subtype", condition.Int(3)}}).select();
    return std::ranges::any_of(items, [&](const Row& item) { return item.Int("level") >= condition.Int(1); });
}

}  // namespace

std::string TaskModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::GET_TASK_READ) ReadTask(As<CCMD15609>(data).task_ids);
    if (cmd == NetWorkCMD::GET_TASK_AWARD) GetTaskAward(As<CCMD15608>(data).task_id);
    return ReplyText();
}

Row TaskModel::MakeNewTask(const TaskVO& task) {
    const Pieces condition(task.condition);
    return {
        {"id", GetAutoId("player_task")},
        {"player_id", PLAYER_ID},
        {"task_id", task.task_id},
        {"end_time", 0},
        {"state", TASK_NEW},
        {"num", 0},
        {"op", condition[0]},
        {"total_num", TargetOf(condition)},
        {"award", task.award},
        {"condition", task.condition},
    };
}

Row TaskModel::AddTask(const TaskVO& task, Json state) {
    const Row row = MakeNewTask(task);
    row.Set("state", std::move(state));
    M("player_task").AddData(row, true);
    return row;
}

Row TaskModel::AddDailyTask(const TaskVO& task) {
    const Row row = AddTask(task, TASK_READ);
    // One second past the midnight that RenewDailyTasks compares with, so the task counts as
    // today's until the next midnight. Other tasks keep an end_time of 0, which the renewal skips.
    row.Set("end_time", unix_time({.second = 1}, engine::WallClock::Now()));
    return row;
}

void TaskModel::InitTask() {
    for (const auto& [id, task] : TaskManager::Instance().TaskDic) {
        // Tasks with a predecessor wait for OpenFollowUps.
        if (task->beforetask != 0) continue;
        if (task->type == TaskType::DIALY) {
            AddDailyTask(*task);
        } else {
            AddTask(*task, C("TASK_NEW"));
        }
    }
}

MData TaskModel::GetAllTaskInfo(const std::optional<Row>& row) {
    // Runs before the table is listed, so that the list already holds the rows it adds and lacks
    // those it removes.
    const MData renewed = ResetTask();
    MData list;
    // A task just paid out is in state TASK_AWARD, which the filter below drops, so the caller has
    // to pass it for the client to see its new state.
    if (row) list.AddData(*row);
    list.Note(M("player_task").Filter([](const Row& task) { return task.Int("state") != TASK_AWARD; }));
    // A client that still lists the rows that went lets them go by their state.
    list.Note(renewed);
    return list;
}

MData TaskModel::ResetTask() {
    MData renewed = RenewDailyTasks();
    renewed.Note(OpenFollowUps());
    // New rows may be met from the start, for example when the goods are already in the backpack.
    // When nothing was renewed or opened, the check over the whole table is skipped.
    if (!renewed.IsNull()) renewed.Note(CheckTaskBefore());
    return renewed;
}

MData TaskModel::RenewDailyTasks() {
    const int64_t midnight = unix_time({}, engine::WallClock::Now());
    const auto isOfAnEarlierDay = [midnight](const Row& task) {
        const int64_t day = task.Long("end_time");
        return day > 0 && day < midnight;
    };
    MData& tasks = M("player_task");
    // Copied out before the removal, as the expired rows still have to be sent.
    MData renewed = tasks.Filter(isOfAnEarlierDay);
    if (renewed.IsNull()) return renewed;
    tasks.RemoveIf(isOfAnEarlierDay);
    // Out of the table now; the state only tells a client that still lists them to let them go.
    for (const Row& task : renewed) task.Set("state", C("TASK_EXPIRED"));
    for (const auto& [id, task] : TaskManager::Instance().TaskDic) {
        if (task->type == TaskType::DIALY) renewed.AddData(AddDailyTask(*task));
    }
    return renewed;
}

MData TaskModel::OpenFollowUps() {
    std::set<int> present;
    std::set<int> collected;
    for (const Row& task : M("player_task")) {
        present.insert(task.Int("task_id"));
        // A state past TASK_FINISH means the award was collected; a task that is merely finished
        // does not open its follow-up yet.
        if (task.Int("state") > TASK_FINISH) collected.insert(task.Int("task_id"));
    }
    MData opened;
    for (const auto& [id, task] : TaskManager::Instance().TaskDic) {
        // A task that already has a row, in whatever state, is not opened a second time.
        if (present.contains(task->task_id) || !collected.contains(task->beforetask)) continue;
        opened.AddData(AddTask(*task, TASK_NEW));
    }
    return opened;
}

MData TaskModel::CheckTaskBefore() {
    MData& tasks = M("player_task");
    MData moved;
    for (const Row& task : tasks) {
        const auto config = TaskManager::Instance().GetTaskVO(task.Int("task_id"));
        if (!config || task.Int("state") >= TASK_FINISH) continue;
        const Pieces condition(config->condition);
        const int num = task.Int("num");
        if (condition[0] == "goods") {
            // Counted afresh from what the player owns, so num can also fall when goods were used
            // up. The target is the same field that TargetOf stored as total_num.
            const int count = CountGoodsForTask(condition);
            task.Set("num", count);
            if (count >= condition.Int(kGoodsTaskTarget)) FinishTask(task, count);
        } else if (IsMetAlready(condition)) {
            FinishTask(task);
        }
        // Tasks finished earlier were skipped above, so a state of TASK_FINISH or more was reached
        // in this pass.
        if (task.Int("num") != num || task.Int("state") >= TASK_FINISH) moved.AddData(task);
    }
    tasks.Save();
    return moved;
}

void TaskModel::ReadTask(const std::vector<int>& ids) {
    for (const Row& task : getListByIds("player_task", "id", ids)) {
        if (task.Int("state") == TASK_NEW) task.Set("state", C("TASK_READ"));
    }
    M("player_task").Save();
}

void TaskModel::GetTaskAward(int id) {
    // Asking for the state as well keeps an award that is still open or already collected from
    // being paid.
    const auto task = M("player_task").where({{"id", id}, {"state", TASK_FINISH}}).find();
    if (!task) return;
    try {
        for (const Pieces& part : Entries(task->Text("award"))) {
            // All parts are checked before the first is paid, so a refusal leaves the task
            // finished and its award can be collected later.
            if (part[0] == "goods" && !HasRoomFor(part.Int(1), part.Int(3))) return Refuse("BACKPACK_IS_FULL");
        }
        GiveAward(*task);
        Reply("task", GetAllTaskInfo(task));
        SendPlayerInfo();
    } catch (const std::exception& error) {
        engine::LogError("The award of task {} failed: {}", task->Text("task_id"), error.what());
    }
}

void TaskModel::GiveAward(const Row& task) {
    // Marked first, so that an award with a faulty part cannot be collected over and over.
    task.Set("state", C("TASK_AWARD"));
    M("player_task").Save();
    MData given;
    for (const Pieces& part : Entries(task.Text("award"))) {
        const std::string& kind = part[0];
        if (kind == "cash" || kind == "gold") {
            Gain(kind, part.Int(1));
            ListGain(C(kind == "cash" ? "GOODS_CASH" : "GOODS_GOLD"), part[1]);
        } else if (kind == "exp") {
            GainExperience(part.Int(1));
        } else if (kind == "goods") {
            given.Note(GiveGoods(part.Int(1), part.Int(2), part.Int(3)));
            ListGain(part[1], part[3]);
            // Replied inside the loop, so the goods given so far are in the answer even if a later
            // part throws.
            Reply("goods", given);
        }
    }
}

}  // namespace nightreap::localserver
