/*
 * Keeps a UI rectangle's size, pivot and touch area in step. Setters go through `Change`, which
 * calls `Changed` only for a new value; that raises the revision, and `size()` measures again once
 * the revision has moved.
 */
#include "engine/ui/widgets/widget.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Widget);

Vec2 Widget::size() const {
    if (measuredRevision_ != revision_) {
        measured_ = Measure(size_);
        measuredRevision_ = revision_;
    }
    return measured_;
}

void Widget::SetSize(Vec2 size) {
    // Written so that what is not a number becomes 0 too.
    Change(size_, Vec2(size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0));
}

void Widget::SetPivot(Side pivot) { Change(pivot_, pivot); }

Rect Widget::LocalRect() const {
    const Vec2 min = -size() * FractionOf(pivot_);
    return {min, min + size()};
}

void Widget::Describe(Fields& field) {
    field("size", size_);
    field("pivot", pivot_);
    field("depth", depth);
    field("color", color);
    field("touch", touch_);
}

void Widget::WhenCreated() { Changed(); }

void Widget::Changed() {
    // Raised before the touch area is fitted, because fitting reads `size()`, which would
    // otherwise answer with the old measurement.
    ++revision_;
    if (touch_) FitTouchArea();
}

void Widget::FitTouchArea() {
    BoxCollider& collider = GetOrAdd<BoxCollider>();
    collider.center = Vec3(LocalRect().Center(), 0);
    collider.size = Vec3(size(), 0);
}

}  // namespace engine::ui
