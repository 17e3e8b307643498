#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

/// Lays out its shown children in child order, rightward and downward, each in a cell as large as its widgets.
class Table final : public Component {
public:
    /// 0 makes one endless row.
    int columns = 1;
    /// The margin on each side of a cell.
    Vec2 padding;
    /// When set, every cell has this size and a child's origin lies at its cell's centre.
    Vec2 cell;
    /// The point of the whole table that lies at the node's position.
    Side pivot = Side::TopLeft;
    /// Pulls the scroll view back over its content after each layout.
    bool keepWithinPanel = false;

    void Reposition();
    /// At the end of this frame, or of the next one in which it runs. A new table does that by itself.
    void RepositionSoon() { pending_ = true; }

    /// Does now what is pending.
    void Settle();

    void Describe(Fields& field) override;

private:
    void AfterFrame() override { Settle(); }

    bool pending_ = true;
};

}  // namespace engine::ui
