/*
 * Builds a row for each item of the equipment list once, on waking, and moves the whole list on
 * and off the screen. A tapped row hands its item to the shared DelegateBagWindow, so whoever
 * listens there needs no link to the row.
 */
#include "hud/items/bag/full_bag_window.hpp"

#include "game/base/hubs.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/off_screen.hpp"

namespace nightreap {

REGISTER_COMPONENT(FullBagWindow);
REGISTER_COMPONENT(WeaponItemUI);

void FullBagWindow::OnAwake() {
    BaseWindow::OnAwake();
    RebuildRows(Host().At("box/Grid"), "WeaponItem", EquipManager::Instance().GetEquipList(),
                [](Node& row, const Shared<EquipVO>& item) { row.Add<WeaponItemUI>().reFlush(item); });
    ui::At<ui::ScrollView>(*this, "box").ResetPosition();
}

// Undoes one Hide, or the off-screen place the list starts from; the shifts add up, so the two
// calls must alternate.
void FullBagWindow::Show() { MoveOnScreen(Host()); }

void FullBagWindow::Hide() { MoveOffScreen(Host()); }

void WeaponItemUI::reFlush(Shared<EquipVO> vo, bool isClick) {
    _equip = std::move(vo);
    _isclick = isClick;
    update();
}

void WeaponItemUI::update() {
    // The blanks that pad the list are items that nobody owns.
    const Shared<GoodsBasic> basic = _equip && _equip->id != 0 ? _equip->basic() : nullptr;
    // Returning here leaves a blank row without a click handler, text or icon of its own.
    if (!basic) return;
    if (_isclick) ui::OnClick(*this, {this, &WeaponItemUI::OnClickHandler});
    ui::Sprite& sprColor = ui::At<ui::Sprite>(*this, "color");
    sprColor.color = _color;
    // Goods of colour 0 show no colour sprite.
    sprColor.SetEnabled(basic->color != 0);
    ui::SetText(*this, "labID", _equip->id);
    ui::SetText(*this, "LabName", basic->goods_name);
    ui::SetPicture(*this, "icon", basic->goodsIcon());
}

void WeaponItemUI::OnClickHandler() { DelegateBagWindow::Instance().RunClickItem(_equip); }

}  // namespace nightreap
