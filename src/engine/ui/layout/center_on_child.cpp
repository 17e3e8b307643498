#include "engine/ui/layout/center_on_child.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/layout/scroll_view.hpp"
#include "engine/ui/motion/spring.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/tree.hpp"

namespace engine::ui {
namespace {

/// A flick counts as having gone on for this long, so that a short, quick one turns the page.
constexpr float kFlickSeconds = 0.2f;

/// How far the view must move along x or y, whichever it scrolls, to have the child's widgets in its middle.
float MoveToCenter(const ScrollView& view, const Node& child) {
    const std::optional<Rect> clip = view.panel().Clip(), bounds = BoundsOf(child, view.Host());
    const Vec2 center = bounds ? bounds->Center() : Vec2(view.Host().ToLocal(child.Position()));
    const Vec2 move = (clip.value_or(Rect{}).Center() - center) * Vec2(view.Host().LocalScale());
    return view.axis == Axis::Vertical ? move.y : move.x;
}

}  // namespace

REGISTER_COMPONENT(CenterOnChild);

void CenterOnChild::Recenter() {
    const Ref<ScrollView> view = Host().GetInParents<ScrollView>();
    if (!view) return;
    const float flick = view->speed() * kFlickSeconds * (view->axis == Axis::Vertical ? 1 : -1);

    Ref<Node> nearest;
    float least = INFINITY;
    for (const Ref<Node>& child : Host().Children()) {
        if (!child->IsActiveSelf()) continue;
        const float distance = std::abs(MoveToCenter(*view, *child) - flick);
        if (distance < least) std::tie(nearest, least) = std::pair(child, distance);
    }
    if (nearest) CenterOn(*nearest);
}

void CenterOnChild::CenterOn(const Node& child) {
    const Ref<ScrollView> view = Host().GetInParents<ScrollView>();
    if (!view) return;
    const Vec3 move = (view->axis == Axis::Vertical ? kUp : kRight) * MoveToCenter(*view, child);
    view->Stop();
    SpringTo(view, view->Host().LocalPosition() + move, springStrength);
}

void CenterOnChild::Describe(Fields& field) { field("springStrength", springStrength); }

void CenterOnChild::WhenStarted() {
    if (const Ref<ScrollView> view = Host().GetInParents<ScrollView>()) {
        view->dragFinished.Add(this, &CenterOnChild::Recenter);
    }
}

}  // namespace engine::ui
