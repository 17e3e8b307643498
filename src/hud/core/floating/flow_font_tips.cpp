#include "hud/core/floating/flow_font_tips.hpp"

#include "game/base/resources/resources_manager.hpp"
#include "hud/core/floating/clear_of_tips.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kTipZ = -350;
constexpr int kLowestDepth = 999;
/// Between a tip and what it makes way for.
constexpr float kGap = 8;

ui::Rect Raised(ui::Rect rect, float by) { return {rect.min + Vec2(0, by), rect.max + Vec2(0, by)}; }

/// How far up the tip goes from its own place so as to leave every one of `kept` uncovered and stay on the screen.
/// It keeps to the top: it passes above them where there is room, and goes below them where there is not.
float WayUp(const ui::Rect& tip, const std::vector<ui::Rect>& kept) {
    const float screenTop = ui::ViewSize().y / 2;
    std::vector<float> ways{0};
    for (const ui::Rect& each : kept) {
        ways.push_back(each.max.y + kGap - tip.min.y);
        ways.push_back(each.min.y - kGap - tip.max.y);
    }
    // Upward ones first, the shortest first; then downward ones, the shortest first.
    std::ranges::sort(ways, [](float a, float b) { return (a < 0) == (b < 0) ? std::abs(a) < std::abs(b) : a >= 0; });
    for (const float way : ways) {
        const ui::Rect there = Raised(tip, way);
        const bool isClear = std::ranges::none_of(kept, [&](const ui::Rect& each) { return there.Overlaps(each); });
        if (isClear && there.max.y <= screenTop && there.min.y >= -screenTop) return way;
    }
    return 0;
}

}  // namespace

REGISTER_COMPONENT(FlowFontTips);

void FlowFontTips::Show(const std::string& msg, float time) {
    labMsg->SetText(msg);
    place_ = {Vec2(Host().LocalPosition()), kTipZ};
    MakeWay();
    After(time, &FlowFontTips::OnFinished);
}

void FlowFontTips::MakeWay() {
    const Node& space = *Host().Parent();
    std::vector<ui::Rect> kept;
    for (const Ref<ClearOfTips>& each : ClearOfTips::Shown()) {
        if (const std::optional<ui::Rect> bounds = ui::BoundsOf(each->Host(), space)) kept.push_back(*bounds);
    }
    Host().SetLocalPosition(place_ + Vec3(0, kept.empty() ? 0 : WayUp(Footprint(), kept), 0));
}

ui::Rect FlowFontTips::Footprint() const {
    const ui::Rect own = Raised(ui::BoundsOf(Host(), Host()).value_or(ui::Rect{}), place_.y);
    const Ref<ui::PositionTween> slide = Host().GetInTree<ui::PositionTween>();
    if (!slide) return own;
    const float at = slide->Host().LocalPosition().y;
    return Raised(own, slide->from.y - at).Union(Raised(own, slide->to.y - at));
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
