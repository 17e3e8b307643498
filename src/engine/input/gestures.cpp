/*
 * Two components that read the touches whenever `Input` raises `touchesSeen`, and turn them into
 * higher-level events. `GestureRecognizer` tracks all fingers and reports through the shared
 * `Gestures`, while `DragRecognizer` follows a single finger and raises its own events. Both hold
 * back movement until the finger is farther from its start than `tolerance`.
 */
#include "engine/input/gestures.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(GestureRecognizer);
REGISTER_COMPONENT(DragRecognizer);

void GestureRecognizer::Describe(Fields& field) { field("tolerance", tolerance); }

void GestureRecognizer::WhenEnabled() { Input::Instance().touchesSeen.Add(this, &GestureRecognizer::Recognize); }

void GestureRecognizer::WhenDisabled() {
    Input::Instance().touchesSeen.RemoveAllOf(*this);
    // Fingers still down get no `fingerUp`. After enabling again they are unknown, and so ignored
    // until a new press.
    fingers_.clear();
}

void GestureRecognizer::Recognize() {
    for (const Touch& touch : Input::Instance().touches()) Guarded(&Host(), [&] { Follow(touch); });
}

void GestureRecognizer::Follow(const Touch& touch) {
    Gestures& gestures = Gestures::Instance();
    if (touch.phase == TouchPhase::Began) {
        fingers_.push_back({touch.id, touch.position});
        return gestures.fingerDown(touch.id, touch.position);
    }

    const auto finger = std::ranges::find(fingers_, touch.id, &Finger::id);
    if (finger == fingers_.end() || touch.phase == TouchPhase::Stationary) return;
    if (touch.phase == TouchPhase::Ended) {
        // The finger is forgotten before the event is raised, because a handler may disable this
        // component and so clear `fingers_`.
        fingers_.erase(finger);
        gestures.fingerUp(touch.id, touch.position);
    } else if (finger->moving) {
        gestures.fingerMove(touch.id, touch.position);
    } else if (glm::distance(finger->start, touch.position) > tolerance) {
        finger->moving = true;
        gestures.fingerMoveBegin(touch.id, touch.position);
    }
}

void DragRecognizer::Describe(Fields& field) { field("tolerance", tolerance); }

void DragRecognizer::WhenEnabled() { Input::Instance().touchesSeen.Add(this, &DragRecognizer::Recognize); }

void DragRecognizer::WhenDisabled() {
    Input::Instance().touchesSeen.RemoveAllOf(*this);
    touchId_.reset();
    dragging_ = false;
}

void DragRecognizer::Recognize() {
    const Input& input = Input::Instance();
    // Once a finger is followed, others are ignored until it ends.
    const Touch* touch = touchId_ ? input.FindTouch(*touchId_) : input.FirstTouchIn(TouchPhase::Began);
    if (!touch || touch->phase == TouchPhase::Stationary) return;

    if (touch->phase == TouchPhase::Began) {
        touchId_ = touch->id;
        start_ = touch->position;
    } else if (touch->phase == TouchPhase::Ended) {
        touchId_.reset();
        // A touch that never passed the tolerance ends without a `dragEnd`.
        if (std::exchange(dragging_, false)) dragEnd(touch->position);
    } else if (dragging_) {
        dragMove(touch->delta);
    } else if (glm::distance(start_, touch->position) > tolerance) {
        dragging_ = true;
        dragBegin(touch->position);
        // Makes up for the way gone before the drag began, so that the moves add up to the whole
        // distance: from (0, 0) to (12, 5), the first move is (12, 5).
        dragMove(touch->position - start_);
    }
}

}  // namespace engine
