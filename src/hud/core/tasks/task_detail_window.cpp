/*
 * Shows one task and gives its button one of two jobs: closing the window, or claiming the award
 * if the task is finished. TaskWindow sets taskVO after ShowWindow has returned, so the record is
 * read in OnStart and not in OnAwake.
 */
#include "hud/core/tasks/task_detail_window.hpp"

#include "game/data/state/task_manager.hpp"
#include "hud/core/tasks/task_display.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(TaskDetailWindow);

void TaskDetailWindow::OnAwake() {
    SetCaptions(*this, {{"btnOK/Label", "LABLE_171"}});
    BaseWindow::OnAwake();
}

void TaskDetailWindow::OnStart() {
    BaseWindow::OnStart();
    if (!taskVO) return;
    labTitle->SetText(TaskTitle(*taskVO));
    labDesc->SetText(taskVO->desc);
    ShowTaskAwards(award, *taskVO);
    if (taskVO->state != TaskState::TASK_FINISH)
        return ui::OnClick(*this, "btnOK", {this, &TaskDetailWindow::OnReadTask});

    OnReply(NetWorkCMD::GET_TASK_AWARD, &TaskDetailWindow::OnAwardTaken);
    SetCaptions(*this, {{"btnOK/Label", "GET_TASK_AWRAD"}});
    ui::OnClick(*this, "btnOK", PayingTap({this, &TaskDetailWindow::OnGetTaskAward}));
}

void TaskDetailWindow::OnGetTaskAward() { TaskManager::Instance().GetTaskAward(taskVO->id); }

void TaskDetailWindow::OnAwardTaken() {
    // The state has to change before the window closes, because TaskWindow works out its tab dots
    // again on the close event.
    taskVO->state = TaskState::TASK_AWARD;
    Close();
}

void TaskDetailWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labTitle", labTitle);
    field("labDesc", labDesc);
    field("award", award);
}

}  // namespace nightreap
