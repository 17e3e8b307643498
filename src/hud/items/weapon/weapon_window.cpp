/*
 * Sets up the window and switches it between two panels that share weaponVo: the gun with its
 * holes, and the list to choose a gun from. OnStart builds the list, which also finds the equipped
 * gun, and then opens the parts panel. Picking a row changes weaponVo at once, and the info
 * panel's event leads back to ShowPartPanel, which draws the new gun. Replies to star,
 * strengthening and part commands draw it again while the window is open.
 */
#include "hud/items/weapon/weapon_window.hpp"

#include "engine/display/display.hpp"
#include "engine/physics/collider.hpp"
#include "game/base/hubs.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/preview/weapon_show.hpp"
#include "hud/items/tips/equip_info_panel.hpp"

namespace nightreap {

REGISTER_COMPONENT(WeaponWindow);

void WeaponWindow::OnAwake() {
    SetTexts();
    BaseWindow::OnAwake();
    // The collider covers the whole screen, so a click on the window's background reaches the
    // handler below and closes an open part list.
    maskBoxCollider->size = Vec3(engine::ScreenSize(), 0);
    maskBoxCollider->SetEnabled(true);
    ui::OnClick(*this, {this, &WeaponWindow::HidePartList});
    ui::OnClick(btnSelWeapon, {this, &WeaponWindow::ShowSelectPanel});
    // Made here because Redraw, ShowPartTip and the drag handler use it without a test.
    weaponShowBox = weaponBox->Add<WeaponShow>();
    ui::OnDrag(Weaponbg, {this, [this](Ref<Node>, Vec2 delta) { weaponShowBox->OnDrag(delta); }});
    HidePartList();

    // Paired with RunShowWin in OnClose. A new way out of the window has to keep that pair.
    DelegateBagWindow::Instance().RunHideWin();
    OnReply(NetWorkCMD::UP_EQUIP_STAR, &WeaponWindow::Redraw);
    OnReply(NetWorkCMD::GOODS_STREN, &WeaponWindow::Redraw);
    OnReply(NetWorkCMD::WEAPON_PARTS, &WeaponWindow::OnPartsChanged);
}

void WeaponWindow::SetTexts() {
    SetCaptions(WeaponPartPanle, {{"Parts/PartsList/bg/Label", "LABLE_103"},
                                  {"Parts/PartsList/labMsg", "LABLE_104"},
                                  {"Weapon/bottom/skill/Sprite/Label", "LABLE_113"},
                                  {"Weapon/bottom/btnSelWeapon/Label", "LABLE_114"}});
    for (const Ref<Node>& hole : HolesArr) SetCaptions(hole, {{"Label", "LABLE_105"}, {"add/Label", "LABLE_106"}});
    SetCaption(SelectPanle->At("offset/goodsList/Label"), "LABLE_115");
    SetCaptions(equipInfoPanel, {{"offset/labPrice", "LABLE_116"},
                                 {"offset/buttons/btnParts/Label", "LABLE_117"},
                                 {"offset/buttons/btnEquip/Label", "LABLE_118"},
                                 {"offset/buttons/btnStrengthen/Label", "LABLE_119"},
                                 {"offset/Quality/labQuality", "LABLE_120"},
                                 {"offset/labQiangHuaLevel", "LABLE_121"}});
}

void WeaponWindow::OnStart() {
    // ShowPartPanel returns early when no gun is equipped, and this line then keeps the empty
    // parts panel hidden.
    WeaponPartPanle->SetActive(false);
    BuildWeaponList();
    ShowPartPanel();
    BaseWindow::OnStart();
}

void WeaponWindow::OnClose(Ref<Node> button) {
    DelegateBagWindow::Instance().RunShowWin();
    skillButtons_.CloseTip();
    BaseWindow::OnClose(button);
}

void WeaponWindow::BuildWeaponList() {
    // Filled once per window, from OnStart. SelectWeapon looks its guns up here, so rows and list
    // have to be built together.
    goodsList = OwnedItems(&EquipVO::isWeapon);
    for (const Shared<EquipVO>& gun : goodsList) {
        AddItemRow(ListContent, gun, {this, &WeaponWindow::SelectWeapon});
        // Decides which gun the window opens with. If several were marked as equipped, the last
        // one would win.
        if (gun->location == GoodsLocation::Equiping) weaponVo = gun;
    }
    LayOutRows(ListContent);
}

void WeaponWindow::ShowSelectPanel() {
    WeaponPartPanle->SetActive(false);
    SelectPanle->SetActive(true);
    for (const Ref<Node>& row : ListContent->Children()) {
        // Opens the list with the present gun already picked, by way of the same method that a
        // click on its row runs. A gun without a row leaves the selection untouched.
        if (ItemIdOfRow(row) == weaponVo->id) return SelectWeapon(row);
    }
}

void WeaponWindow::SelectWeapon(Ref<Node> row) {
    selectItem.Pick(row);
    weaponVo = FindItem(goodsList, ItemIdOfRow(row));
    ui::Show(equipInfoPanel);
    equipInfoPanel->ShowTipMsg(weaponVo, EquipInfoPanel::TYPE_IN_PATR);
    // The choice made in the info panel comes back through this event. weaponVo is already the
    // picked gun by then, so the handler needs no argument.
    equipInfoPanel->OnSelectItemDelegateEvent = {this, &WeaponWindow::ShowPartPanel};
}

void WeaponWindow::ShowPartPanel() {
    if (!weaponVo) return;
    WeaponPartPanle->SetActive(true);
    SelectPanle->SetActive(false);
    ui::Show(equipInfoPanel, false);
    // An open list was made for a hole of the gun shown before.
    HidePartList();
    Redraw();
}

void WeaponWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("SelectPanle", SelectPanle);
    field("ListContent", ListContent);
    field("equipInfoPanel", equipInfoPanel);
    field("WeaponPartPanle", WeaponPartPanle);
    field("topInfo", topInfo);
    field("lab_name", lab_name);
    field("lab_level", lab_level);
    field("labExp", labExp);
    field("proExp", proExp);
    field("weaponBox", weaponBox);
    field("Weaponbg", Weaponbg);
    field("HolesArr", HolesArr);
    field("skillArr", skillArr);
    field("btnSelWeapon", btnSelWeapon);
    field("property", property);
    field("proArr", proArr);
    field("partsList", partsList);
    field("scroll", scroll);
    field("table", table);
    field("labMsg", labMsg);
}

}  // namespace nightreap
