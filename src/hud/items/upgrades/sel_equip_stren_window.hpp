#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/rows.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {

class EquipInfoPanel;

/// Lists what the player can strengthen, and leads to the strengthening of the picked item.
class SelEquipStrenWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnShowAnimationEnd() override;

    void Describe(engine::Fields& field) override;

private:
    void ShowWeaponList();
    void RefreshRows();
    void SelectEquip(Ref<Node> row);
    void OnSelectItem();

    Ref<EquipInfoPanel> equipInfoPanel;
    Ref<ui::ScrollView> WeaponScroll;
    Ref<Node> ListContent;

    ItemList goodsList;
    std::vector<Ref<Node>> itemGoList;
    RowSelection selectItem;
    Shared<EquipVO> weaponVo;
};

}  // namespace nightreap
