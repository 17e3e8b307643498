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
}

void ChallengeResultWindow::ShowData(int wave, int score, int gold, int delayShowTime) {
    labLun->SetText(TextOf("CHALLENG_RESULT_LUN", {{"#", wave}}));
    labScore->SetText(TextOf("CHALLENG_RESULT_SCORE", {{"#", score}}));
    labGold->SetText(gold);
    ui::Show(*this, false);
    After(static_cast<float>(delayShowTime), &ChallengeResultWindow::ShowResultWind);
}

void ChallengeResultWindow::ShowResultWind() { ui::Show(*this); }

void ChallengeResultWindow::OnClose(Ref<Node> button) {
    BaseWindow::OnClose(button);
    // Closed by a scene switch, such as a log-out, it must not start another.
    if (!isDispose) SceneManager::Instance().EnterHomeScence();
}

void ChallengeResultWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labScore", labScore);
    field("labLun", labLun);
    field("labGold", labGold);
}

}  // namespace nightreap
