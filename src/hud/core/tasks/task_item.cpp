/*
 * Draws one task as a row and sets its button by the task's state. A finished task lights the
 * button and has it claim the award through TaskManager, while an unfinished one dims it and gives
 * it no action. The row keeps the record, which the claim and TaskWindow's detail view read later.
 */
#include "hud/core/tasks/task_item.hpp"

#include "game/data/state/task_manager.hpp"
#include "hud/core/habits/gilt_button.hpp"
#include "hud/core/tasks/task_display.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(TaskItem);

void TaskItem::setData(Shared<TaskVO> vO) {
    SetCaption(btnViewInfo->At("labText"), "LABLE_220");
    taskVO = std::move(vO);
    if (!taskVO) return;
    labName->SetText(TaskTitle(*taskVO));
    ShowTaskAwards(award, *taskVO);
    switch (taskVO->state) {
        // In rows filled by TaskWindow only daily tasks get here, since ShowTasks turns other new
        // tasks to TASK_READ before it draws them.
        case TaskState::TASK_NEW: return icon->SetSprite("redeg01");
        case TaskState::TASK_FINISH: return ShowFinished();
        default: return ShowUnfinished();
    }
}

void TaskItem::ShowFinished() {
    bg->SetSprite("challengemb01");
    icon->SetSprite("challengebt03");
    ui::Label& caption = ui::At<ui::Label>(btnViewInfo, "labText");
    SetCaption(caption, "GET_TASK_AWRAD");
    ShowButtonLit(btnViewInfo, caption, true);
    ui::Place(caption, 0, 2);
    ui::OnClick(btnViewInfo, PayingTap({this, &TaskItem::OnGetTaskAward}));
}

void TaskItem::ShowUnfinished() {
    icon->SetSprite("challengebt02");
    ShowButtonLit(btnViewInfo, btnViewInfo->At("labText"), false);
    ui::OnClick(btnViewInfo, nullptr);
}

void TaskItem::OnGetTaskAward() { TaskManager::Instance().GetTaskAward(taskVO->id); }

void TaskItem::Describe(engine::Fields& field) {
    field("labName", labName);
    field("bg", bg);
    field("icon", icon);
    field("award", award);
    field("btnViewInfo", btnViewInfo);
}

}  // namespace nightreap
