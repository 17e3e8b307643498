#include "hud/core/fight/exit_window.hpp"

#include "battle/scenes/n_game_sence.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(ExitWindow);

void ExitWindow::Initialize() {
    SetCaptions(*this, {{"Anchor/btnExit/Label", "LABLE_11"}, {"Anchor/btnContinue/Label", "LABLE_12"}});
    ui::OnClick(btnExit, {this, &ExitWindow::OnExit});
    ui::OnClick(btnContinue, {this, &ExitWindow::OnContinue});
}

void ExitWindow::OnExit() {
    MainManager::Instance().ResumeGame();
    CurrentScene().As<NGameSence>()->LeaveFight();
    Close();
}

void ExitWindow::OnContinue() {
    MainManager::Instance().ResumeGame();
    Close();
}

void ExitWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnExit", btnExit);
    field("btnContinue", btnContinue);
}

}  // namespace nightreap
