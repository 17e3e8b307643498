/*
 * Scrolls by signed distances along Direction(), where positive leads towards the content's end.
 * Hold and Drag bring in the finger, and EachFrame turns its movement into a speed while held and
 * lets that speed run out afterwards. MovesToEnds and Overshoot measure anew where the content
 * stands, and KeepWithinBounds leaves the way back to a Spring. Glide and spring both move the
 * node, so one has to end before the other takes over.
 */
#include "engine/ui/layout/scroll_view.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/layout/table.hpp"
#include "engine/ui/motion/spring.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/tree.hpp"

namespace engine::ui {
namespace {

/// Rates a second at which the speed fades while gliding, and beyond an end, and follows the finger while held.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kGrip = 20;
constexpr float kSlowestGlide = 12;
constexpr float kSpringStrength = 12;
/// Beyond an end the content follows only this share of a drag.
constexpr float kGiveBeyondEnd = 0.4f;

// The share of a value left after that time. Being exponential, it does not depend on the frame
// rate: at rate 3.5, 0.2 seconds leave about half, in one step or in several.
float Fading(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(DragScroll);

Panel& ScrollView::panel() const { return GetOrAdd<Panel>(); }

void ScrollView::ResetPosition() {
    // Tables settle first because the ends are measured from where their content lies.
    for (const Ref<Table>& table : Host().GetAllInTree<Table>(true)) table->Settle();
    MoveBy(Direction() * MovesToEnds().first);
}

void ScrollView::MoveBy(Vec3 offset) {
    Stop();
    panel().MoveContent(offset);
}

void ScrollView::KeepWithinBounds(bool atOnce) {
    const Vec3 back = Direction() * Overshoot();
    if (back == Vec3()) return;
    if (atOnce) return MoveBy(back);
    speed_ = 0;
    SpringTo(Host(), Host().LocalPosition() + back, kSpringStrength);
}

void ScrollView::Stop() {
    speed_ = 0;
    if (const Ref<Spring> spring = Get<Spring>()) spring->SetEnabled(false);
}

void ScrollView::Hold(bool held) {
    held_ = held;
    if (held) {
        // Only a glide is caught: a spring on its way to a page or an end goes on unless a drag follows.
        caught_ = std::exchange(speed_, 0) != 0;
        return;
    }
    // A mere tap leaves it where it is, which for a centred page may be beyond the content's end.
    if (!dragged_ && !caught_) return;
    // The flag is cleared before the event is raised. Listeners may start a spring, as
    // CenterOnChild does, so the spring is looked at only afterwards.
    if (std::exchange(dragged_, false)) dragFinished();
    if (const Ref<Spring> spring = Get<Spring>(); spring && spring->IsEnabled()) {
        speed_ = 0;
    } else if (IsRunning()) {
        // Within bounds this does nothing and the glide keeps its speed; beyond an end the speed
        // gives way to a spring.
        KeepWithinBounds(false);
    }
}

void ScrollView::Drag(Vec3 worldDelta) {
    if (!IsRunning()) return;
    // Only the first movement of a drag ends a glide or spring, so a tap does not.
    if (!std::exchange(dragged_, true)) Stop();
    const float scale = Host().Parent() ? Host().Parent()->WorldScale().y : 1;
    if (scale == 0) return;

    // The node moves in its parent's units: 0.5 in the world under a scale of 0.01 is 50.
    float distance = glm::dot(worldDelta, Direction()) / scale;
    // Overshoot is the way back, so opposite signs mean the drag leads further out: with an
    // overshoot of 10, a drag of -5 moves only -2.
    if (distance * Overshoot() < 0) distance *= kGiveBeyondEnd;
    panel().MoveContent(Direction() * distance);
    draggedThisFrame_ += distance;
}

void ScrollView::Describe(Fields& field) { field("axis", axis); }

void ScrollView::EachFrame() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (held_ && seconds > 0) {
        // The speed closes in on the finger's, so holding still before letting go leaves little
        // glide. In 0.05 seconds about 37% of the old speed remains.
        speed_ = Lerp(dragged / seconds, speed_, Fading(kGrip, seconds));
    } else if (speed_ != 0) {
        panel().MoveContent(Direction() * speed_ * seconds);
        speed_ *= Fading(Overshoot() == 0 ? kFriction : kFrictionBeyondEnd, seconds);
        if (std::abs(speed_) < kSlowestGlide) {
            speed_ = 0;
            KeepWithinBounds(false);
        }
    }
}

Vec3 ScrollView::Direction() const { return axis == Axis::Vertical ? kUp : -kRight; }

std::pair<float, float> ScrollView::MovesToEnds() const {
    const std::optional<Rect> clip = panel().Clip(), content = BoundsOf(Host(), Host());
    if (!clip || !content) {
        // With nothing to measure, both ends are the place where the panel's content offset along
        // the axis is zero.
        const float home = -glm::dot(Vec3(panel().ContentOffset(), 0), Direction());
        return {home, home};
    }
    const Vec2 scale = Host().LocalScale();
    // The moves that line up the lower and the upper edges, inside the soft border. The scale
    // turns the node's own units into its parent's.
    const Vec2 atMin = (clip->min + panel().softness - content->min) * scale;
    const Vec2 atMax = (clip->max - panel().softness - content->max) * scale;
    const auto [toStart, toEnd] = axis == Axis::Vertical ? std::pair(atMax.y, atMin.y) : std::pair(-atMin.x, -atMax.x);
    // Content shorter than the clip would have its end before its start. A clip of 0 to 100 with
    // content from 40 to 100 gives 0 and -40, raised to 0, so it rests at the start and the clamp
    // in Overshoot gets ordered limits.
    return {toStart, std::max(toStart, toEnd)};
}

float ScrollView::Overshoot() const {
    const auto [toStart, toEnd] = MovesToEnds();
    // Zero is a legal move when it lies between the two: -30 and 200 give 0, while 10 and 200 give
    // 10, the way back to the start.
    return std::clamp(0.f, toStart, toEnd);
}

void ScrollView::FitTouchArea() {
    // The clip stays put while the node moves, so in the node's own coordinates it shifts with
    // every scroll and the collider has to follow.
    const Rect clip = panel().Clip().value_or(Rect{});
    BoxCollider& collider = GetOrAdd<BoxCollider>();
    collider.center = Vec3(clip.Center(), 0);
    collider.size = Vec3(clip.Size(), 0);
}

void DragScroll::Describe(Fields& field) { field("scrollView", scrollView); }

void DragScrolls(AnyNode node, Ref<ScrollView> view) { node->GetOrAdd<DragScroll>().scrollView = view; }

}  // namespace engine::ui
