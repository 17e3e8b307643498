/*
 * Shows the outcome of a challenge run after a delay and leads back to the home scene. ShowData
 * fills the labels, hides the window and schedules ShowResultWind, which reveals it. The button's
 * click goes through `wayHome_`, which holds OfferWayHome as its means to show or hide that
 * button.
 */
#include "hud/core/arena/challenge_result_window.hpp"

#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(ChallengeResultWindow);

void ChallengeResultWindow::Initialize() {
    SetCaptions(*this, {{"Anchor/labScore", "LABLE_227"},
                        {"Anchor/btnOK/Label", "LABLE_229"},
                        {"Anchor/labLun", "LABLE_231"},
                        {"Anchor/Label", "LABLE_232"}});
    ui::OnClick(btnOK, wayHome_.Way({&SceneManager::Instance(), &SceneManager::EnterHomeScence}));
}

void ChallengeResultWindow::ShowData(int wave, int score, int gold, int delayShowTime) {
    labLun->SetText(TextOf("CHALLENG_RESULT_LUN", {{"#", wave}}));
    labScore->SetText(TextOf("CHALLENG_RESULT_SCORE", {{"#", score}}));
    labGold->SetText(gold);
    ui::Show(*this, false);
    // The labels are filled before the wait begins, so the window appears complete. A
    // `delayShowTime` of 2 reveals it after two seconds.
    After(static_cast<float>(delayShowTime), &ChallengeResultWindow::ShowResultWind);
}

void ChallengeResultWindow::ShowResultWind() { ui::Show(*this); }

void ChallengeResultWindow::OfferWayHome(bool isOffered) { ui::Show(btnOK, isOffered); }

void ChallengeResultWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labScore", labScore);
    field("labLun", labLun);
    field("labGold", labGold);
    field("btnOK", btnOK);
}

}  // namespace nightreap
