/*
 * Arranges a node's active children in a grid whose columns are as wide as their widest cell and
 * whose rows are as high as their highest. A flag asks for the layout, which runs when the frame
 * ends or when Settle is called, so several requests in one frame cost one pass. A pass measures
 * the children, adds up the grid, moves the children and then lets a scroll view above correct
 * itself.
 */
#include "engine/ui/layout/table.hpp"

#include <numeric>

#include "engine/scene/fields.hpp"
#include "engine/ui/layout/scroll_view.hpp"
#include "engine/ui/tree.hpp"

namespace engine::ui {
namespace {

struct Cell {
    Node* node;
    /// What the child covers, from its own position.
    Rect extent;
};

float SumOfFirst(const std::vector<float>& lengths, size_t count) {
    return std::accumulate(lengths.begin(), lengths.begin() + ptrdiff_t(count), 0.f);
}

Rect ExtentOf(const Node& child) {
    const std::optional<Rect> bounds = BoundsOf(child, *child.Parent());
    const Vec2 position = child.LocalPosition();
    // Taking the position off makes the bounds relative to the child, so they still hold once it
    // is moved. A child without bounds gets an empty extent, yet takes up a cell.
    return bounds ? Rect{bounds->min - position, bounds->max - position} : Rect{};
}

}  // namespace

REGISTER_COMPONENT(Table);

void Table::Reposition() {
    pending_ = false;
    std::vector<Cell> cells;
    for (const Ref<Node>& child : Host().Children()) {
        if (!child->IsActiveSelf()) continue;
        cells.push_back({child.Get(), cell == Vec2() ? ExtentOf(*child) : Rect::Around({}, cell)});
    }
    if (cells.empty()) return;

    const size_t across = columns > 0 ? std::min<size_t>(columns, cells.size()) : cells.size();
    // The row count rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    std::vector<float> widths(across), heights((cells.size() + across - 1) / across);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vec2 size = cells[i].extent.Size() + 2.f * padding;
        widths[i % across] = std::max(widths[i % across], size.x);
        heights[i / across] = std::max(heights[i / across], size.y);
    }

    const Vec2 whole{SumOfFirst(widths, widths.size()), SumOfFirst(heights, heights.size())};
    // A centred pivot gives whole * (-0.5, 0.5), so a table of 200 by 100 starts at (-100, 50) and
    // runs right and down from there.
    const Vec2 topLeft = whole * (Vec2(0, 1) - FractionOf(pivot)) + Vec2(padding.x, -padding.y);
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [node, extent] = cells[i];
        const Vec2 corner = topLeft + Vec2(SumOfFirst(widths, i % across), -SumOfFirst(heights, i / across));
        // The top left of the extent lands in the corner, wherever the child's own origin is.
        node->SetLocalPosition(Vec3(corner - Vec2(extent.min.x, extent.max.y), node->LocalPosition().z));
    }

    if (const Ref<ScrollView> view = Host().GetInParents<ScrollView>(); view && keepWithinPanel) {
        view->KeepWithinBounds(true);
    }
}

void Table::Settle() {
    if (pending_) Reposition();
}

void Table::Describe(Fields& field) {
    field("columns", columns);
    field("padding", padding);
    field("cell", cell);
    field("pivot", pivot);
    field("keepWithinPanel", keepWithinPanel);
}

}  // namespace engine::ui
