#pragma once

#include "engine/core/shared.hpp"
#include "framework/grid/data_grid.hpp"

namespace Loomkit {

/// Binds a `DataGrid` to a list of records. Derive from it and fill the items in `OnItemSetData`.
template <class T>
class BaseScrollUI : public engine::Object {
public:
    using CallBack = engine::Handler<GridItem&, T>;
    using List = engine::Shared<std::vector<T>>;

    void Init(engine::Node& obj, CallBack select, CallBack click) {
        _obj = obj;
        ResetAction(select, click);
        _item = obj.At("Viewport/Content/Item");
        _item->SetActive(false);
        _dataGrid = obj.Get<DataGrid>();
        _dataGrid->OnItemSelected = {this, &BaseScrollUI::OnSelectHandler};
        _dataGrid->OnItemSetData = {this, &BaseScrollUI::OnItemSetData};
        _dataGrid->OnItemClick = {this, &BaseScrollUI::OnItemClick};
        _dataGrid->OnRequestData = {this, &BaseScrollUI::OnRequestData};
    }

    virtual void Show(List datas, int selectIndex) {
        _datas = datas;
        _obj->SetActive(true);
        _dataGrid->SetItemRender(_item, static_cast<int>(datas->size()));
        Select(selectIndex);
    }

    void Hide() { _obj->SetActive(false); }

    void ResetAction(CallBack select, CallBack click) {
        _selectCall = select;
        _clickCall = click;
    }

    void Select(int index) {
        _selectIndex = index;
        _dataGrid->Select(index);
    }

    void Refulsh() { _dataGrid->Refulsh(_selectIndex); }
    std::vector<engine::Ref<GridItem>> Items() const { return _dataGrid->Items(); }

    /// Also empties the list that was given to `Show`.
    void Dispose() {
        if (_datas) _datas->clear();
        ResetAction(nullptr, nullptr);
        _dataGrid = nullptr;
        _obj = _item = nullptr;
        _datas = nullptr;
    }

protected:
    virtual void OnItemSetData(GridItem& /*gridItem*/, int /*index*/) {}

    virtual void OnItemClick(GridItem& gridItem, int index) {
        _clickCall(gridItem, _datas->at(index));
        OnSelectHandler(gridItem, index);
    }

    virtual void OnSelectHandler(GridItem& gridItem, int index) {
        _selectIndex = index;
        _selectCall(gridItem, _datas->at(index));
    }

    virtual void OnRequestData() {}

    List _datas;

private:
    int _selectIndex = 0;
    engine::Ref<engine::Node> _obj, _item;
    CallBack _selectCall, _clickCall;
    engine::Ref<DataGrid> _dataGrid;
};

}  // namespace Loomkit
