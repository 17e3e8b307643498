/*
 * Works out a rectangle from its parent's, its anchors and its own offset, and moves the node
 * there. Layout runs from the top down, as each size may depend on the parent's. Moves made
 * directly on the node are measured against the place where it was last put and become part of the
 * offset.
 */
#include "engine/canvas/rect_transform.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout_group.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/touch/touches.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::canvas {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& field) {
    field("anchorMin", anchorMin);
    field("anchorMax", anchorMax);
    field("pivot", pivot);
    field("size", sizeDelta);
    field("position", anchoredPosition_);
}

Vec2 RectTransform::anchoredPosition() const {
    // With an offset of 10, a node put at 60 and since moved to 75 reports 25.
    return placedAt_ ? anchoredPosition_ + Vec2(Host().LocalPosition()) - *placedAt_ : anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    // Otherwise an earlier move of the node would be added to the new position.
    placedAt_.reset();
    Place();
}

ui::Rect RectTransform::ParentRect() const {
    const Ref<Node> parent = Host().Parent();
    const auto outer = parent ? parent->Get<RectTransform>() : nullptr;
    return outer ? outer->LocalRect() : ui::Rect{};
}

// In a parent 200 wide, anchors at 0.25 and 0.75 with a `sizeDelta` of 10 give 110.
Vec2 RectTransform::Size() const { return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta; }

ui::Rect RectTransform::LocalRect() const {
    // The pivot is the origin: 100 by 40 around its centre runs from (-50, -20) to (50, 20).
    const Vec2 size = Size(), below = size * ui::FractionOf(pivot);
    return {-below, size - below};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    return LocalRect().Contains(Host().ToLocal(ui::WorldPointAt(Host(), point)));
}

void RectTransform::Stretch() {
    anchorMin = sizeDelta = Vec2(0);
    anchorMax = Vec2(1);
    pivot = ui::Side::Center;
    SetAnchoredPosition({});
}

void RectTransform::Place() {
    if (Get<Canvas>()) return;
    const ui::Rect outer = ParentRect();
    // Takes in moves made from outside; this has to happen before `placedAt_` is overwritten.
    anchoredPosition_ = anchoredPosition();
    placedAt_ = outer.min + outer.Size() * glm::mix(anchorMin, anchorMax, ui::FractionOf(pivot)) + anchoredPosition_;
    Host().SetLocalPosition({*placedAt_, Host().LocalPosition().z});
}

void RectTransform::LayOut() {
    // Comes first because it can change this rectangle's size, which the placing, the widget, the
    // mask and the children below all use.
    if (const auto group = Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
    Place();
    if (const auto widget = Get<ui::Widget>()) {
        widget->SetPivot(pivot);
        widget->SetSize(Size());
    }
    if (const auto mask = Get<Mask>()) mask->Clip(LocalRect());
    for (int i = 0; i < Host().ChildCount(); ++i) {
        const Node& child = Host().Child(i);
        if (const auto rect = child.IsActiveSelf() ? child.Get<RectTransform>() : nullptr) rect->LayOut();
    }
}

}  // namespace engine::canvas
