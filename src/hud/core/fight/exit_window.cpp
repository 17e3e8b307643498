#include "hud/core/fight/exit_window.hpp"

#include "battle/scenes/n_game_sence.hpp"
#include "game/base/main_manager.hpp"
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
    const auto fight = CurrentScene().As<NGameSence>();
    if (fight->LeavesForHome()) return wayHome_.Take({fight.Get(), &NGameSence::LeaveFight});
    // The run ends first, and its result leads on.
    fight->LeaveFight();
    Close();
}

void ExitWindow::OnContinue() {
    MainManager::Instance().ResumeGame();
    Close();
}

void ExitWindow::OfferWays(bool isOffered) {
    ui::Show(btnExit, isOffered);
    ui::Show(btnContinue, isOffered);
    // A refused way home gives the dialog back as the player left it.
    if (isOffered) MainManager::Instance().PauseGame();
}

void ExitWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnExit", btnExit);
    field("btnContinue", btnContinue);
}

}  // namespace nightreap
