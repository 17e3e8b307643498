#pragma once

#include "engine/scene/routine.hpp"
#include "engine/ui/fwd.hpp"
#include "hud/items/grid/item_lists.hpp"
#include "hud/items/grid/pressable_cell.hpp"

namespace nightreap {

/// Draws a cell in place of its `WeaponItem`. The item may be none.
using UpdateItemDelegateEvent = Handler<Ref<Node>, Shared<EquipVO>>;

/// So many of an item are picked.
struct SelGoodsVo {
    Shared<EquipVO> equipVO;
    int num = 0;
};

/// A grid of owned goods whose pages are turned by dragging. Its cells are built under its child "weaponBox" when it
/// first shows something, and are only redrawn from then on. They all get its `ItemHandlers`.
class GoodsListView final : public GameBehaviour, public ItemHandlers {
public:
    void OnStart() override;

    /// The worn and carried goods of `goodsType` and `goodsSubType`.
    void ShowData();
    void ShowBackPackWeapon();
    void ShowBackPackParts();
    void ShowBackPackEquip();
    /// Medicine and props.
    void ShowBackPackOther();
    /// All but materials.
    void ShowAllBackPackGoods();
    void ShowMaterialGoods();
    void ShowPolishEquip();

    /// Draws `goodsList`, less what is picked.
    void ShowGoodsList();
    void ShowItemInfo();
    /// Unselects every cell.
    void ReSetListView() const;

    int GetSelGoodsNum(int id) const;
    Shared<EquipVO> GetWeaponById(int id) const { return FindItem(goodsList, id); }
    /// Hides a cell's button, and reports a click on the item that the "labID" beside it names.
    void UnSelectWeapon(Ref<Node> btn) const;

    void updatePage();
    /// Jumps to the nearest page.
    void Recenter();
    void initCellItem() {}

    void Describe(engine::Fields& field) override;

    /// -1 stands for any.
    int goodsType = -1;
    int goodsSubType = -1;
    ItemList goodsList;
    /// The owner may share its own picks with the grid.
    Shared<std::vector<SelGoodsVo>> selGoodsList = Make<std::vector<SelGoodsVo>>();
    /// Above 0, there are pages for this many cells, however few goods there are.
    int emptyItemNum = 0;
    bool showEquipOnly = false;
    bool showMaterialOnly = false;
    /// Medicine and props show their counts anyway.
    bool ShowEquipNum = false;
    bool showChecked = false;
    UpdateItemDelegateEvent OnUpdateItemDelegateEvent;
    /// Raised with the first item when the grid starts.
    ItemDelegateEvent OnGoodsListLoaded;

    /// As many pages are built as this says at the first showing.
    int totalPage = 3;
    int curPageIndex = 0;
    /// Every cell, page by page.
    std::vector<Ref<Node>> uiList;

private:
    void EachFrame() override;

    void Show(ItemList items);
    void updateItem(Node& cell, const Shared<EquipVO>& item, int num) const;
    Routine MoveMarker();

    void initUI();
    Node& BuildView();
    void BuildPage(int page);
    void BuildPageButtons(Node& view);

    int PAGE_NUM = 9;
    int ROW_ITEM_NUM = 3;
    int WIDTH = 400;
    int HEIGTH = 400;
    int CELL_WIDTH = 116;
    int CELL_HEIGTH = 116;
    int CELL_SPACE = 7;
    int BORDER_SPACE = 20;
    std::string itemTemplateName = "UpPowerGoodsItem";
    /// Off, the cells are those that the template has.
    bool NEED_INIT_CELL_ITEM = true;
    float pageTitleHeight = 0;
    std::vector<Ref<Node>> pageTitleList;
    float pageButtonOffset = 15;

    bool isInit = false;
    Ref<Node> boxTrans;
    Ref<Node> pageGrid;
    Ref<ui::ScrollView> scrollView;
    std::vector<Ref<Node>> pageBtnList;
    Ref<Node> bigPageButton;
};

}  // namespace nightreap
