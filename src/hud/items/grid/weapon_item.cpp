/*
 * Draws an item into a cell and passes touches on to the handlers of its base. SetData is the
 * centre: it resizes, resets and refills the cell, and listens for presses only while there is an
 * item. Size and display flags are read during that call, so they must be set beforehand. IconItem
 * keeps no item of its own and asks the WeaponItem on its node when touched.
 */
#include "hud/items/grid/weapon_item.hpp"

#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {
namespace {

constexpr float kIconMargin = 10;
constexpr int kBlockColumns = 4;
constexpr int kBlockStep = 96;

}  // namespace

REGISTER_COMPONENT(WeaponItem);
REGISTER_COMPONENT(IconItem);

WeaponItem& WeaponItem::AddTo(ui::AnyNode parent) { return ui::At<WeaponItem>(AddRow(parent, "WeaponItem")); }

std::vector<Ref<WeaponItem>> WeaponItem::AddBlockTo(ui::AnyNode parent, int count) {
    std::vector<Ref<WeaponItem>> cells;
    for (int i = 0; i < count; ++i) {
        cells.emplace_back(AddTo(parent));
        // Cell 5 lies in column 1 of row 1, at (96, -96).
        ui::Place(cells.back(), float(i % kBlockColumns * kBlockStep), float(-(i / kBlockColumns) * kBlockStep));
    }
    return cells;
}

void WeaponItem::OnAwake() {
    ClearLabels();
    SetSelect(false);
}

void WeaponItem::SetData(Shared<EquipVO> item) {
    // Read before the item is moved away in the next call.
    const int num = item ? item->num : 0;
    SetData(std::move(item), num);
}

void WeaponItem::SetData(Shared<EquipVO> item, int num) {
    Resize();
    equipVO = std::move(item);
    EquipUtils::ShowStar(Host(), equipVO);
    // Wipes the previous item's texts, which would otherwise stay when the cell becomes empty or
    // showNum is off.
    ClearLabels();
    icon->SetTexture(equipVO ? equipVO->goodsIcon() : nullptr);
    btn->SetEnabled(bool(equipVO));
    ListenToPresses(bool(equipVO));
    if (!equipVO) return;
    if (showNum) labCount->SetText(num);
    labEquip->SetText(EquippedMark(*equipVO));
    // This label is optional, whereas labEquip must exist as soon as an item is shown.
    if (labStrenNum) labStrenNum->SetText(StrengthMark(*equipVO));
}

void WeaponItem::ReFresh() {
    if (!equipVO) return;
    equipVO->initProperties();
    // Goes back to the item's own count, even if the cell was last given a reduced one.
    SetData(equipVO);
}

void WeaponItem::SetSelect(bool flag) {
    selected = flag;
    if (check) check->SetActive(selected);
}

void WeaponItem::OnSelectionChanged() {
    // The base has already flipped selected; this only brings the check mark in line. With
    // showChecked off the flag still changes, but the mark does not.
    if (showChecked) SetSelect(selected);
}

void WeaponItem::ClearLabels() const {
    for (const Ref<ui::Label>& label : {labCount, labEquip, labStrenNum}) {
        if (label) label->SetText("");
    }
}

void WeaponItem::Resize() const {
    const Vec2 size(width, height);
    if (bg) bg->SetSize(size);
    ui::SetTouchArea(*this, size);
    // Leaves a border around the icon: a cell of 88 by 88 gets one of 78 by 78.
    icon->SetSize(size - kIconMargin);
}

void WeaponItem::Describe(engine::Fields& field) {
    field("icon", icon);
    field("labCount", labCount);
    field("labEquip", labEquip);
    field("labStrenNum", labStrenNum);
    field("btn", btn);
    field("check", check);
    field("bg", bg);
    field("width", width);
    field("height", height);
}

void IconItem::SetData(const Shared<EquipVO>& item) {
    EquipUtils::ShowStar(Host(), item);
    icon->SetTexture(item ? item->goodsIcon() : nullptr);
    ListenToPresses(bool(item));
}

Shared<EquipVO> IconItem::PressedItem() const {
    // Looked up at each touch, so handlers get the item which that cell holds now.
    const Ref<WeaponItem> cell = Get<WeaponItem>();
    return cell ? cell->equipVO : nullptr;
}

void IconItem::Describe(engine::Fields& field) { field("icon", icon); }

}  // namespace nightreap
