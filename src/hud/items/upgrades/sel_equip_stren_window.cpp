/*
 * Builds one row for each owned item that can be strengthened, and keeps the info panel on the
 * picked row. Picking a row sets weaponVo, and the panel's own button then comes back through
 * OnSelectItem, which opens the StrengthenWindow for that item. Replies to strengthening and to
 * using goods redraw the marks and levels of the existing rows; the list itself is built once, in
 * OnStart.
 */
#include "hud/items/upgrades/sel_equip_stren_window.hpp"

#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/tips/equip_info_panel.hpp"
#include "hud/items/upgrades/strengthen_window.hpp"

namespace nightreap {
namespace {

/// Parts are listed only while they lie in the backpack.
bool IsListed(const EquipVO& item) {
    return item.CanStren() && (!item.isPart() || item.location == GoodsLocation::BackPack);
}

}  // namespace

REGISTER_COMPONENT(SelEquipStrenWindow);

void SelEquipStrenWindow::OnAwake() {
    SetCaptions(*this, {{"SelectPanle/offset/goodsList/Label", "LABLE_115"},
                        {"EquipInfoPanel/offset/labPrice", "LABLE_116"},
                        {"EquipInfoPanel/offset/btnParts/Label", "LABLE_117"},
                        {"EquipInfoPanel/offset/btnEquip/Label", "LABLE_118"},
                        {"EquipInfoPanel/offset/btnStrengthen/Label", "LABLE_119"},
                        {"EquipInfoPanel/offset/Quality/labQuality", "LABLE_120"},
                        {"EquipInfoPanel/offset/labQiangHuaLevel", "LABLE_121"}});
    BaseWindow::OnAwake();
}

void SelEquipStrenWindow::OnStart() {
    ShowWeaponList();
    BaseWindow::OnStart();
    OnReply(NetWorkCMD::GOODS_STREN, &SelEquipStrenWindow::RefreshRows);
    OnReply(NetWorkCMD::USE_DAOJU, &SelEquipStrenWindow::RefreshRows);
}

void SelEquipStrenWindow::OnShowAnimationEnd() {
    BaseWindow::OnShowAnimationEnd();
    WeaponScroll->ResetPosition();
}

// Only appends to itemGoList and ListContent, so a second call would add rows below the ones
// already there.
void SelEquipStrenWindow::ShowWeaponList() {
    goodsList = OwnedItems(IsListed);
    for (const Shared<EquipVO>& item : goodsList) {
        Node& row = AddItemRow(ListContent, item, {this, &SelEquipStrenWindow::SelectEquip});
        ui::ShowAt(row, "notice", NoticeManager::Instance().CheckEquipUpGrade(item->id));
        itemGoList.emplace_back(row);
    }
    // Picks the first row so that the info panel has an item from the start. With nothing to list,
    // weaponVo stays null and OnSelectItem does nothing.
    if (!itemGoList.empty()) SelectEquip(itemGoList.front());
    LayOutRows(ListContent);
    WeaponScroll->ResetPosition();
}

void SelEquipStrenWindow::RefreshRows() {
    for (const Ref<Node>& row : itemGoList) {
        const int id = ItemIdOfRow(row);
        ui::ShowAt(row, "notice", NoticeManager::Instance().CheckEquipUpGrade(id));
        // Looks the item up again by id, since goodsList is not rebuilt after a reply. If the
        // lookup finds nothing, or the level is 0, the label keeps its text.
        const Shared<GoodsInfo> goods = GoodsListManage::Instance().getGoodsInfo(id);
        if (goods && goods->stren_num > 0) ui::SetText(row, "labStrenNum", goods->stren_num);
    }
    // Picking the same row again makes the info panel redraw with the item's present values.
    if (selectItem.picked()) SelectEquip(selectItem.picked());
}

void SelEquipStrenWindow::SelectEquip(Ref<Node> row) {
    selectItem.Pick(row);
    weaponVo = FindItem(goodsList, ItemIdOfRow(row));
    equipInfoPanel->ShowTipMsg(weaponVo, ItemCard::TYPE_FOR_STREN);
    // Assigned rather than added, so picking many rows still leaves a single handler on the panel.
    equipInfoPanel->OnSelectItemDelegateEvent = {this, &SelEquipStrenWindow::OnSelectItem};
}

void SelEquipStrenWindow::OnSelectItem() {
    if (!weaponVo) return;
    if (weaponVo->level >= EquipManager::MAX_STRAN_LEVEL) return AlertMessageTip(TextOf("REACH_MAX_STRAN_LEVEL"));
    const Ref<StrengthenWindow> window = ShowWindow<StrengthenWindow>("StrengthenWindow");
    // StrengthenWindow::OnStart reads fromType to decide whether the button to the materials
    // shows, so it has to be set before that window starts.
    window->fromType = StrengthenWindow::kFromChoiceWindow;
    window->ShowEquipInfo(weaponVo);
}

void SelEquipStrenWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("equipInfoPanel", equipInfoPanel);
    field("WeaponScroll", WeaponScroll);
    field("ListContent", ListContent);
}

}  // namespace nightreap
