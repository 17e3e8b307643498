/*
 * Offers the modes as buttons and hands the chosen number to a handler before closing. Modes count
 * from 1 in the order of modelList, and both SetData and OnSelectModle rely on that order.
 */
#include "hud/core/map/fu_ben_model_window.hpp"

#include "engine/display/display.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(FuBenModelWindow);

void FuBenModelWindow::Initialize() { SetCaption(labMesssage, "LABEL52"); }

void FuBenModelWindow::OnStart() {
    Node& outside = Host().At("clickbg");
    // The node behind the window catches taps over the whole screen, so a tap beside the window
    // closes it.
    ui::SetTouchArea(outside, engine::ScreenSize());
    ui::OnClick(outside, {this, &FuBenModelWindow::OnClose});
    BaseWindow::OnStart();
    ShowOnTop();
}

void FuBenModelWindow::SetData(int openLevel, int sel) {
    curSel = sel;
    const bool isKnown = openLevel >= 1 && openLevel <= kModeCount;
    int model = 0;
    for (const Ref<Node>& button : modelList) {
        // The counter goes up inside this call, so the lines below already see this button's own
        // number.
        ui::ShowAt(button, "check", ++model == curSel);
        // With an open level out of range only the ticks are set; captions and handlers stay as
        // they were.
        if (!isKnown) continue;
        if (model <= openLevel) {
            ui::SetText(button, "Label", ModeName(model));
            ui::OnClick(button, {this, &FuBenModelWindow::OnSelectModle});
        } else {
            ui::SetText(button, "Label", fmt::format("[898989]{}[-]", ModeName(model)));
            ui::SetSprite(button, "Background", "wtsmb03_dis");
            ui::At<ui::Button>(button).SetEnabled(false);
        }
    }
}

void FuBenModelWindow::OnSelectModle(Ref<Node> button) {
    // The second button has index 1 and so reports mode 2.
    OnSelFuBenModel(static_cast<int>(std::ranges::find(modelList, button) - modelList.begin()) + 1);
    Close();
}

void FuBenModelWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labMesssage", labMesssage);
    field("modelList", modelList);
}

}  // namespace nightreap
