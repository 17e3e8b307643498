#pragma once

#include "engine/canvas/layout_group.hpp"
#include "framework/grid/grid_item.hpp"

namespace engine::canvas {
class ScrollRect;
}

namespace Loomkit {

/// Shows any number of rows in a scroll rect with only the items that fit in the view, and one spare line. The lines
/// out of sight become padding of the layout group.
class DataGrid final : public engine::Component {
public:
    bool UseClickEvent = true;
    GridItem::CallBack OnItemSelected, OnItemClick, OnItemSetData;
    /// The last row has come into the window.
    engine::Handler<> OnRequestData;

    /// Nothing is bound until `Select`.
    void SetItemRender(engine::Ref<engine::Node> item, int dataCount);
    /// Selects the row and scrolls to it.
    void Select(int index);
    /// Fills the live items again.
    void Refulsh(int index);
    std::vector<engine::Ref<GridItem>> Items() const { return _items; }

    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;

    /// Items a line.
    int ConstraintCount() const;
    int LinesFor(int items) const { return (items + ConstraintCount() - 1) / ConstraintCount(); }
    int ExtraItems() const { return ConstraintCount() + _dataCount % ConstraintCount(); }
    float Along(engine::Vec2 size) const { return _isVertical ? size.y : size.x; }
    float ContentExtent() const;
    float ViewExtent() const;

    void SetItemSpace(float extent);
    void OnScroll(engine::Vec2 value);
    void ResetScrollPosition(int index);
    void UpdateView();
    void PadHiddenLines();
    engine::Ref<GridItem> MakeItem(int position);
    void MarkSelected(int index);

    engine::Ref<engine::canvas::RectTransform> _content, _tranScrollRect;
    engine::Ref<engine::Node> _item;
    std::vector<engine::Ref<GridItem>> _items;
    engine::Ref<engine::canvas::LayoutGroup> _layoutGroup;
    engine::canvas::Padding _oldPadding;
    engine::Ref<engine::canvas::ScrollRect> _scrollRect;
    /// The extent of one line, spacing included, and the lines that fit in the view.
    int _itemSpace = 1;
    int _viewItemCount = 0;
    int _startIndex = 0;
    int _dataCount = 0;
    int _selectIndex = 0;
    bool _isVertical = true;
};

}  // namespace Loomkit
