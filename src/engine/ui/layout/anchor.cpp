/*
 * Keeps nodes fitted to the view by polling its size each frame and comparing it with the size
 * last fitted. Setters and enabling take the same way through Refit, which leaves the actual
 * placing or sizing to Fit.
 */
#include "engine/ui/layout/anchor.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Anchor);
REGISTER_COMPONENT(Stretch);

void ViewFitted::Refit() {
    fittedView_ = ViewSize();
    // While disabled only the size is noted; enabling fits again, so changes made meanwhile are
    // not lost.
    if (IsEnabled()) Fit(fittedView_);
}

void ViewFitted::EachFrame() {
    if (ViewSize() != fittedView_) Refit();
}

void Anchor::SetSide(Side side) {
    side_ = side;
    Refit();
}

void Anchor::Describe(Fields& field) {
    field("camera", camera);
    field("side", side_);
    field("offset", offset_);
}

void Anchor::Fit(Vec2 view) {
    Host().SetLocalPosition(Vec3((FractionOf(side_) - 0.5f) * view + offset_, Host().LocalPosition().z));
}

void Stretch::SetPadding(Vec2 padding) {
    padding_ = padding;
    Refit();
}

void Stretch::Describe(Fields& field) {
    field("horizontal", horizontal_);
    field("vertical", vertical_);
    field("padding", padding_);
}

void Stretch::Fit(Vec2 view) {
    Widget& widget = GetOrAdd<Widget>();
    // The padding is the total for both sides: 20 on a view 800 wide leaves 780.
    const Vec2 size = view - padding_;
    widget.SetSize(horizontal_ ? size.x : widget.width(), vertical_ ? size.y : widget.height());
}

}  // namespace engine::ui
