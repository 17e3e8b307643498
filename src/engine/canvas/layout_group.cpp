/*
 * Places children one after another and starts a new line after every `Abreast()` of them. The
 * grid reuses this with its own count and cell size. Afterwards the group's own size along the
 * flow is set to fit; its size across is left alone.
 */
#include "engine/canvas/layout_group.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/scene/fields.hpp"

namespace engine::canvas {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(LayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

void Padding::Describe(Fields& field) {
    field("left", left);
    field("right", right);
    field("top", top);
    field("bottom", bottom);
}

void LayoutElement::Describe(Fields& field) { field("preferredSize", preferredSize); }

void LayoutGroup::Describe(Fields& field) {
    field("flow", flow);
    field("padding", padding);
    field("spacing", spacing);
}

void GridLayoutGroup::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("cellSize", cellSize);
    field("constraintCount", constraintCount);
}

Vec2 LayoutGroup::SizeOf(const Node& child) const {
    const auto element = child.Get<LayoutElement>();
    return element ? element->preferredSize : child.Get<RectTransform>()->Size();
}

void LayoutGroup::Arrange() {
    // Indexes into a vector, 0 for x and 1 for y, so that one loop serves both flows.
    const int along = flow == Flow::Vertical ? 1 : 0, across = 1 - along;
    const Vec2 before(padding.left, padding.top), after(padding.right, padding.bottom);

    // Measured rightward and downward from the top left corner.
    Vec2 corner = before;
    float end = before[along];
    int placed = 0;
    for (const Ref<Node>& child : Host().Children()) {
        const auto rect = child->Get<RectTransform>();
        if (!rect || !child->IsActiveSelf()) continue;
        // With three abreast, the fourth child comes when `placed` is 3 and opens the second line.
        if (placed > 0 && placed % Abreast() == 0) {
            corner[across] = before[across];
            corner[along] = end + spacing[along];
        }
        const Vec2 size = SizeOf(*child);
        // Both anchors on the parent's top left corner span nothing, so `sizeDelta` is the whole
        // size.
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->sizeDelta = size;
        // y points up here but `corner` counts down. A child 40 high at 10 from the top, with its
        // pivot in the centre, gets -10 - 40 + 20 = -30.
        rect->SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * ui::FractionOf(rect->pivot));
        corner[across] += size[across] + spacing[across];
        end = std::max(end, corner[along] + size[along]);
        ++placed;
    }

    auto& own = GetOrAdd<RectTransform>();
    Vec2 size = own.Size();
    // Two children 40 high with spacing 5 and padding 10 at both ends give 95 + 10 = 105. With
    // none, only the padding is left.
    size[along] = end + after[along];
    own.SetSize(size);
}

}  // namespace engine::canvas
