/*
 * Turns a finger's movement into an offset from the content's start, held between 0 and the part
 * that does not fit. While the finger holds on, each frame also measures its speed; after release
 * the content glides on at that speed, slowing down. Dragging, gliding and setting a position all
 * go through `ScrollTo`.
 */
#include "engine/canvas/scroll_rect.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/touches.hpp"

namespace engine::canvas {

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Describe(Fields& field) {
    field("content", content);
    field("vertical", vertical);
    field("decelerationRate", decelerationRate);
}

// Scrolling on moves the content up or to the left, so x is negated to make the offset grow.
float ScrollRect::Offset() const { return vertical ? content->anchoredPosition().y : -content->anchoredPosition().x; }

float ScrollRect::Range() const {
    // Content 500 high in a view of 200 can scroll 300; content that fits gives 0.
    const Vec2 hidden = content->Size() - Get<RectTransform>()->Size();
    return std::max(vertical ? hidden.y : hidden.x, 0.f);
}

void ScrollRect::ScrollTo(float offset) {
    const float held = std::clamp(offset, 0.f, Range());
    const Vec2 position = content->anchoredPosition();
    content->SetAnchoredPosition(vertical ? Vec2(position.x, held) : Vec2(-held, position.y));
    // Reaching an end stops the glide.
    if (held != offset) speed_ = 0;
}

Vec2 ScrollRect::normalizedPosition() const {
    const float share = Range() > 0 ? Offset() / Range() : 0;
    // y counts from the bottom, so an offset of 75 out of 300 gives 0.75.
    return vertical ? Vec2(0, 1 - share) : Vec2(share, 1);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // The range depends on the content's size, which a layout group may be about to change.
    content->LayOut();
    speed_ = 0;
    ScrollTo(Range() * (vertical ? 1 - position.y : position.x));
}

std::optional<float> ScrollRect::Pull() {
    const Input& input = Input::Instance();
    // A second finger cannot take over while one holds the content.
    if (const Touch* began = input.FirstTouchIn(TouchPhase::Began); began && !finger_) {
        const Ref<Node> hit = ui::HitAt(began->position);
        if (hit && hit->IsWithin(Host())) finger_ = began->id;
    }
    const Touch* touch = finger_ ? input.FindTouch(*finger_) : nullptr;
    if (!touch || touch->phase == TouchPhase::Ended) {
        finger_.reset();
        return {};
    }
    return (vertical ? touch->delta.y : -touch->delta.x) / ui::PixelsPerUnit();
}

void ScrollRect::AfterFrame() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (const auto pull = Pull()) {
        // A frame of no length would divide by zero.
        speed_ = seconds > 0 ? *pull / seconds : 0;
        ScrollTo(Offset() + *pull);
    } else {
        // The power makes slowing independent of the frame rate: at 0.135, a speed of 100 is 13.5
        // after a second. Below 1 it stops, as the decay alone would trail on.
        speed_ = std::abs(speed_) < 1 ? 0 : speed_ * std::pow(decelerationRate, seconds);
        ScrollTo(Offset() + speed_ * seconds);
    }
    // The exchange stores the new offset and returns the last one reported, so moves made between
    // frames raise the event too.
    if (std::exchange(reportedOffset_, Offset()) != Offset()) onValueChanged(normalizedPosition());
}

}  // namespace engine::canvas
