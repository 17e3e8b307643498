/*
 * Shows a chosen set of items in a fixed pool of cells. The queries end in Show, which stores the
 * list; ShowItemInfo then works out the page count, deals the list out to the cells in order and
 * blanks the rest. Cells are built on the first showing only, so later calls just rewrite them.
 * Picks in selGoodsList reduce what is drawn but leave goodsList alone.
 */
#include "hud/items/grid/goods_list_view.hpp"

#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"

namespace nightreap {

REGISTER_COMPONENT(GoodsListView);

void GoodsListView::OnStart() {
    // Fires only when the list was filled before the start; an empty list raises nothing.
    if (!goodsList.empty()) OnGoodsListLoaded(goodsList.front());
}

void GoodsListView::ShowData() { Show(ItemsOf(GoodsListManage::Instance().GetGoodsIds(goodsType, goodsSubType))); }

void GoodsListView::ShowBackPackWeapon() { Show(BackPackItems(&EquipVO::isWeapon)); }

void GoodsListView::ShowBackPackParts() { Show(BackPackItems(&EquipVO::isPart)); }

void GoodsListView::ShowBackPackEquip() { Show(BackPackItems(&EquipVO::isDefEquip)); }

void GoodsListView::ShowBackPackOther() {
    // With showEquipOnly set, no item passes and the grid goes blank.
    Show(BackPackItems([&](const EquipVO& item) { return !showEquipOnly && (item.isMedicinal() || item.isDaoJu()); }));
}

void GoodsListView::ShowAllBackPackGoods() {
    Show(BackPackItems([&](const EquipVO& item) { return showEquipOnly ? item.isEquip() : !item.isMaterial(); }));
}

void GoodsListView::ShowMaterialGoods() { Show(BackPackItems(&EquipVO::isMaterial)); }

void GoodsListView::ShowPolishEquip() { Show(OwnedItems(&EquipVO::CanPolish)); }

void GoodsListView::Show(ItemList items) {
    goodsList = std::move(items);
    ShowGoodsList();
}

void GoodsListView::ShowGoodsList() {
    if (!isInit) initUI();
    ShowItemInfo();
}

void GoodsListView::ShowItemInfo() {
    // At 9 cells a page, 20 goods give ceil(20 / 9) = 3 pages; no goods still give 1, which keeps
    // the page index in updatePage within a valid range.
    const int count = emptyItemNum > 0 ? emptyItemNum : int(goodsList.size());
    totalPage = std::max(engine::CeilToInt(double(count) / PAGE_NUM), 1);
    if (!isInit) initUI();

    auto cell = uiList.begin();
    for (const Shared<EquipVO>& item : goodsList) {
        // With 5 owned and 3 picked the cell reads 2. A fully picked item uses up no cell, so the
        // next one moves into its place, and goods beyond the last cell are not drawn.
        const int shown = item->num - GetSelGoodsNum(item->id);
        if (shown > 0 && cell != uiList.end()) updateItem(**cell++, item, shown);
    }
    while (cell != uiList.end()) updateItem(**cell++, nullptr, 0);
    updatePage();
}

void GoodsListView::updateItem(Node& cell, const Shared<EquipVO>& item, int num) const {
    // A delegate replaces all that follows: it receives neither the reduced count nor the grid's
    // handlers.
    if (OnUpdateItemDelegateEvent) return OnUpdateItemDelegateEvent(cell, item);
    WeaponItem& view = ui::At<WeaponItem>(cell);
    // Both flags go in before SetData, which reads showNum while it writes the labels.
    view.showChecked = showChecked;
    view.showNum = ShowEquipNum || (item && (item->isMedicinal() || item->isDaoJu()));
    view.SetData(item, num);
    // Copies just the handler part of the grid. A handler changed on the grid later reaches the
    // cells at their next redraw.
    static_cast<ItemHandlers&>(view) = *this;
}

void GoodsListView::ReSetListView() const {
    for (const Ref<Node>& cell : uiList) {
        if (const Ref<WeaponItem> view = cell->Get<WeaponItem>()) view->SetSelect(false);
    }
}

int GoodsListView::GetSelGoodsNum(int id) const {
    for (const SelGoodsVo& pick : *selGoodsList) {
        // The first pick with this id decides; counts are not added up over several entries.
        if (pick.equipVO->id == id) return pick.num;
    }
    return 0;
}

void GoodsListView::UnSelectWeapon(Ref<Node> btn) const {
    const int id = ItemIdOfRow(btn->Parent());
    if (id == kNoItemId) return;
    ui::OnPress(btn, nullptr);
    btn->SetActive(false);
    ClickItemDelegateEvent(GetWeaponById(id));
}

void GoodsListView::Describe(engine::Fields& field) {
    field("goodsType", goodsType);
    field("goodsSubType", goodsSubType);
    field("PAGE_NUM", PAGE_NUM);
    field("ROW_ITEM_NUM", ROW_ITEM_NUM);
    field("WIDTH", WIDTH);
    field("HEIGTH", HEIGTH);
    field("CELL_WIDTH", CELL_WIDTH);
    field("CELL_HEIGTH", CELL_HEIGTH);
    field("CELL_SPACE", CELL_SPACE);
    field("BORDER_SPACE", BORDER_SPACE);
    field("itemTemplateName", itemTemplateName);
    field("NEED_INIT_CELL_ITEM", NEED_INIT_CELL_ITEM);
    field("pageTitleHeight", pageTitleHeight);
    field("pageTitleList", pageTitleList);
    field("pageButtonOffset", pageButtonOffset);
    field("totalPage", totalPage);
    field("ShowEquipNum", ShowEquipNum);
    field("showChecked", showChecked);
}

}  // namespace nightreap
