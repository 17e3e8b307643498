/*
 * Holds a panel's clip and the offset its content has been moved by. MoveContent shifts the node
 * and adds to the offset, and Clip subtracts that offset again, so the clip does not travel with
 * the node.
 */
#include "engine/ui/panel.hpp"

#include "engine/scene/fields.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Panel);

void Panel::SetClip(Vec2 center, Vec2 size) {
    clipCenter = center;
    clipSize = size;
}

std::optional<Rect> Panel::Clip() const {
    if (!(clipSize.x > 0 && clipSize.y > 0)) return std::nullopt;
    const Vec2 scale = Host().LocalScale();
    // The offset is in the parent's units and the clip in the node's: a move by 30 at scale 2
    // shifts the clip by 15. A scale of 0 on either axis leaves it unshifted, since the division
    // would fail.
    const Vec2 shift = scale.x != 0 && scale.y != 0 ? contentOffset_ / scale : Vec2();
    return Rect::Around(clipCenter - shift, clipSize);
}

void Panel::MoveContent(Vec3 offset) {
    Host().SetLocalPosition(Host().LocalPosition() + offset);
    contentOffset_ += Vec2(offset);
}

void Panel::Describe(Fields& field) {
    field("depth", depth);
    field("alpha", alpha);
    field("clipCenter", clipCenter);
    field("clipSize", clipSize);
    field("softness", softness);
}

void Panel::CopyStateFrom(const Component& source) {
    // The offset is not among the described fields, so a copy has to take it over here.
    contentOffset_ = static_cast<const Panel&>(source).contentOffset_;
}

}  // namespace engine::ui
