#include "hud/core/floating/flow_font_tips.hpp"

#include "game/base/resources/resources_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kTipZ = -350;
constexpr int kLowestDepth = 999;

}  // namespace

REGISTER_COMPONENT(FlowFontTips);

void FlowFontTips::Show(const std::string& msg, float time) {
    labMsg->SetText(msg);
    Host().SetLocalPosition({Vec2(Host().LocalPosition()), kTipZ});
    After(time, &FlowFontTips::OnFinished);
}

void FlowFontTips::OnStart() {
    BaseWindow::OnStart();
    ui::BringForward(*this);
    StayInSight();
}

void FlowFontTips::StayInSight() {
    mPanel->depth = std::max(mPanel->depth, kLowestDepth);
    // The scene hides its registered windows behind a modal one, which is when most errors have to be read.
    if (Host().Layer() != LayerType::LayerGUI) Host().SetLayerOfTree(LayerType::LayerGUI);
}

void FlowFontTips::OnFinished() { ResourcesManager::DestorySceneObject(Host()); }

void FlowFontTips::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labMsg", labMsg);
    field("mPanel", mPanel);
}

void FontTipsManager::ShowTip(const std::string& msg, float time) {
    tipsCls = BaseWindow::ShowWindow<FlowFontTips>("FlowFontTips");
    if (tipsCls) tipsCls->Show(msg, time);
}

}  // namespace nightreap
