#include "framework/grid/data_grid.hpp"

#include <algorithm>

#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/scroll_rect.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/template.hpp"
#include "engine/text/numbers.hpp"
#include "framework/log/debug_print.hpp"

namespace Loomkit {

using namespace engine::canvas;
using engine::Ref;

REGISTER_COMPONENT(DataGrid);

void DataGrid::Describe(engine::Fields& field) { field("UseClickEvent", UseClickEvent); }

void DataGrid::WhenCreated() {
    _scrollRect = Get<ScrollRect>();
    _layoutGroup = Host().GetInTree<LayoutGroup>();
    if (!_scrollRect || !_layoutGroup) return DebugPrint::LogError("scrollRect is null or LayoutGroup is null");

    _oldPadding = _layoutGroup->padding;
    _scrollRect->decelerationRate = 0.2f;
    _content = _layoutGroup->Get<RectTransform>();
    _tranScrollRect = Get<RectTransform>();
    _isVertical = _scrollRect->vertical;
    if (const auto grid = _layoutGroup.As<GridLayoutGroup>()) SetItemSpace(Along(grid->cellSize + grid->spacing));
}

void DataGrid::WhenStarted() {
    if (_content) _scrollRect->onValueChanged.Add(this, &DataGrid::OnScroll);
}

int DataGrid::ConstraintCount() const {
    const auto grid = _layoutGroup.As<GridLayoutGroup>();
    return grid ? std::max(grid->constraintCount, 1) : 1;
}

float DataGrid::ContentExtent() const { return Along(_content->Size()); }
float DataGrid::ViewExtent() const { return Along(_tranScrollRect->Size()); }

void DataGrid::SetItemSpace(float extent) {
    _itemSpace = std::max(engine::ToInt(extent), 1);
    _viewItemCount = engine::CeilToInt(ViewExtent() / _itemSpace);
}

void DataGrid::SetItemRender(Ref<engine::Node> item, int dataCount) {
    _item = item;
    _dataCount = std::max(dataCount, 0);
    Host().SetActive(dataCount > 0);

    const auto element = item ? item->Get<LayoutElement>() : nullptr;
    if (dataCount > 0 && element && _content && !_layoutGroup.As<GridLayoutGroup>()) {
        SetItemSpace(Along(element->preferredSize) + std::trunc(Along(_layoutGroup->spacing)));
    }
    for (const Ref<GridItem>& live : _items) live->IsReStart = true;
}

void DataGrid::Select(int index) {
    _selectIndex = index;
    if (std::max(index, 0) < _dataCount && _content) ResetScrollPosition(std::max(index, 0));
}

void DataGrid::Refulsh(int index) {
    _selectIndex = index;
    for (const Ref<GridItem>& live : Items()) live->Refulsh(index);
}

void DataGrid::MarkSelected(int index) {
    _selectIndex = index;
    for (const Ref<GridItem>& live : _items) live->Select(index);
}

void DataGrid::OnScroll(engine::Vec2 value) {
    const float scrolled = (ContentExtent() - ViewExtent()) * (_isVertical ? 1 - value.y : value.x);
    // Half a unit makes up for what the normalised position of a long list loses to rounding.
    const int first = std::max(ConstraintCount() * engine::FloorToInt((scrolled + 0.5f) / _itemSpace), 0);
    if (std::exchange(_startIndex, first) != first) UpdateView();
}

void DataGrid::ResetScrollPosition(int index) {
    const int wanted = index / ConstraintCount();
    const int line = std::min(wanted, std::max(LinesFor(_dataCount) - _viewItemCount, 0));
    _startIndex = ConstraintCount() * line;
    // Bound first, so that the content has its full extent when the position is worked out.
    UpdateView();
    _content->LayOut();

    const float range = std::max(ViewExtent(), ContentExtent() - ViewExtent());
    const float position = line < wanted ? 1 : engine::Clamp01(static_cast<float>(line) * _itemSpace / range);
    _scrollRect->SetNormalizedPosition({position, 1 - position});
}

void DataGrid::PadHiddenLines() {
    const int hiddenLines = LinesFor(_dataCount) - _viewItemCount - LinesFor(ExtraItems());
    const int firstLine = std::max(std::min(_startIndex / ConstraintCount(), hiddenLines), 0);
    _startIndex = firstLine * ConstraintCount();

    Padding padding = _oldPadding;
    (_isVertical ? padding.top : padding.left) = firstLine * _itemSpace;
    (_isVertical ? padding.bottom : padding.right) = std::max(hiddenLines - firstLine, 0) * _itemSpace;
    _layoutGroup->padding = padding;
}

void DataGrid::UpdateView() {
    PadHiddenLines();
    if (!_item || _dataCount == 0) return;

    const int live = std::min(_viewItemCount * ConstraintCount() + ExtraItems(), _dataCount);
    for (size_t i = live; i < _items.size(); ++i) _items[i]->Hide();
    for (int i = 0; i < live && i + _startIndex < _dataCount; ++i) {
        const int row = i + _startIndex;
        if (row >= _dataCount - 1) OnRequestData();
        if (i == std::ssize(_items)) _items.push_back(MakeItem(i));
        _items[i]->Show(row, _selectIndex);
    }
}

Ref<GridItem> DataGrid::MakeItem(int position) {
    engine::Node& node = engine::Clone(*_item, _content->Host());
    node.name = std::to_string(position);
    node.SetActive(true);
    auto& item = node.GetOrAdd<GridItem>();
    item.Init(UseClickEvent, OnItemSetData, OnItemSelected, OnItemClick, {this, &DataGrid::MarkSelected});
    return item;
}

}  // namespace Loomkit
