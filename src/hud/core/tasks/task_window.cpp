/*
 * Runs the task window and its three tabs. A tap on a tab goes to OnTabClick, which lists the
 * tasks of that tab's type, scrolls back to the start and redraws the dots. An update from
 * TaskManager takes the same path through ShowTabAgain, so the rows are always built from the
 * manager's whole list and not patched one by one. The reply to a claim goes to OnAwardTaken,
 * which shows the goods gained and passes on the level noted in OnStart.
 */
#include "hud/core/tasks/task_window.hpp"

#include "game/data/state/notice_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "hud/core/habits/level_watch.hpp"
#include "hud/core/tasks/task_detail_window.hpp"
#include "hud/core/tasks/task_item.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/notice_item.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "net/base_command.hpp"

namespace nightreap {
namespace {

/// 0, which no task has, for a tab that lists none.
int TaskTypeOfTab(std::string_view name) {
    if (name == "btnTask") return TaskType::DIALY;
    if (name == "btnChallenge") return TaskType::CHALLENGE;
    return name == "btnChengJiu" ? TaskType::ACHIEVEMENT : 0;
}

}  // namespace

REGISTER_COMPONENT(TaskWindow);

void TaskWindow::OnAwake() {
    SetCaptions(Host().At("Anchor/List/tabs"), {{"btnTask/labNormal", "LABLE_54"},
                                                {"btnTask/labSel", "LABLE_54"},
                                                {"btnChallenge/labSel", "LABLE_56"},
                                                {"btnChallenge/labNormal", "LABLE_57"},
                                                {"btnChengJiu/labNormal", "LABLE_58"},
                                                {"btnChengJiu/labSel", "LABLE_59"}});
    BaseWindow::OnAwake();
    InitTab(tabsArr);
}

void TaskWindow::OnStart() {
    OnReply(NetWorkCMD::GET_TASK_AWARD, &TaskWindow::OnAwardTaken);
    // Noted before an award can raise it, so that OnAwardTaken has the earlier level to give to
    // ReportLevelUp.
    curPlayerLevel = PlayerLevel();
    OnTabClick(btnXianShi);
    // The list follows the manager: a claim takes its task out, and a new day brings its tasks.
    TaskManager::Instance().OnTaskUpdateDelegateEvent.Add(this, &TaskWindow::ShowTabAgain);
    BaseWindow::OnStart();
}

void TaskWindow::OnClose(Ref<Node> button) {
    TaskManager::Instance().OnTaskUpdateDelegateEvent.Remove(this, &TaskWindow::ShowTabAgain);
    BaseWindow::OnClose(button);
}

// Empties curSelTab and passes on the tab that it held, so that SwitchTab meets the button as if
// no tab were selected and the same list can be built again.
void TaskWindow::ShowTabAgain() { OnTabClick(std::exchange(curSelTab, nullptr)); }

void TaskWindow::OnTabClick(Ref<Node> button) {
    if (!SwitchTab(button)) return;
    ShowTasks(TaskTypeOfTab(button->name));
    listView->ResetPosition();
    SetNotice();
}

void TaskWindow::ShowTasks(int type) {
    std::vector<Shared<TaskVO>> tasks;
    std::vector<int> newIds;
    for (const Shared<TaskVO>& task : TaskManager::Instance().playerTaskDic.Values()) {
        if (task->type != type) continue;
        tasks.push_back(task);
        // Daily tasks keep their new state. The others are marked as read here, before the rows
        // are drawn, and their ids are gathered for a single ReadTask call at the end.
        if (type == TaskType::DIALY || task->state != TaskState::TASK_NEW) continue;
        task->state = TaskState::TASK_READ;
        newIds.push_back(task->id);
    }
    const auto fill = [](Node& row, const Shared<TaskVO>& task) { row.Get<TaskItem>()->setData(task); };
    RebuildRows(listContent, "TaskItem", tasks, fill, {this, &TaskWindow::OnShowTaskDetaiInfo});
    ui::Show(labEmpty, tasks.empty());
    if (!newIds.empty()) TaskManager::Instance().ReadTask(newIds);
}

void TaskWindow::SetNotice() {
    NoticeManager& notices = NoticeManager::Instance();
    notices.CheckTaskNotice();
    const std::array waiting{notices.TASK_NOTICE1, notices.TASK_NOTICE2, notices.TASK_NOTICE3};
    // Flags and tabs are matched by position: TASK_NOTICE1 goes to tabsArr[0], TASK_NOTICE3 to
    // tabsArr[2]. The template must list its tabs in that order, and at() throws if it has fewer
    // than three.
    for (size_t i = 0; i < waiting.size(); ++i) tabsArr.at(i)->Get<NoticeItem>()->SetIsNotice(waiting[i]);
}

void TaskWindow::OnShowTaskDetaiInfo(Ref<Node> button) {
    const Ref<TaskDetailWindow> detail = ShowWindow<TaskDetailWindow>("TaskDetailWindow");
    detail->taskVO = button->Get<TaskItem>()->taskVO;
    // A claim made in the detail window changes the state of the task, so the dots are worked out
    // again when that window closes.
    detail->OnCloseEvent.Add(this, &TaskWindow::SetNotice);
}

void TaskWindow::OnAwardTaken(const BaseCommand& reply) {
    GetGoodsWin::ShowIfAny(reply.gotGoodsDic);
    ReportLevelUp(curPlayerLevel);
}

void TaskWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("tabsArr", tabsArr);
    field("btnXianShi", btnXianShi);
    field("listView", listView);
    field("listContent", listContent);
    field("labEmpty", labEmpty);
}

}  // namespace nightreap
