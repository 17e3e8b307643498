#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/rows.hpp"
#include "hud/items/grid/item_lists.hpp"
#include "hud/items/tips/skill_buttons.hpp"

namespace nightreap {

class EquipInfoPanel;
class WeaponShow;

/// Where the player fits parts into the holes of a gun. It shows either that gun, or the list to choose another from.
class WeaponWindow final : public BaseWindow {
public:
    void OnAwake() override;
    /// Begins with the gun that is equipped, if there is one.
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    /// Draws the gun as the inventory has it now.
    void ShowWeapon(Shared<EquipVO> vo);

    void Describe(engine::Fields& field) override;

private:
    void SetTexts();
    void BuildWeaponList();
    void ShowSelectPanel();
    void SelectWeapon(Ref<Node> row);
    void ShowPartPanel();

    void Redraw();
    void ShowHole(int index, int usableHoles);
    void ShowProperties(int usableHoles) const;

    void OnClickHole(Ref<Node> hole);
    /// Lists the backpack's parts that fit the gun and pass the filter.
    void ShowPartList(const ItemFilter& keeps);
    void HidePartList();
    void ShowPartTip(const Shared<EquipVO>& part, int type);
    void OnPartEquip(const Shared<EquipVO>& part);
    void OnReplacePart(const Shared<EquipVO>& part);
    void OnUnloadPart(const Shared<EquipVO>& part);
    /// What sends the command for that part and hole.
    Handler<> PartRequest(const EquipVO& part, int hole, int type) const;
    void OnPartsChanged();

    Ref<Node> SelectPanle;
    Ref<Node> ListContent;
    Ref<EquipInfoPanel> equipInfoPanel;

    Ref<Node> WeaponPartPanle;
    Ref<Node> topInfo;
    Ref<ui::Label> lab_name;
    Ref<ui::Label> lab_level;
    Ref<ui::Label> labExp;
    Ref<ui::Slider> proExp;
    Ref<Node> weaponBox;
    Ref<Node> Weaponbg;
    std::vector<Ref<Node>> HolesArr;
    std::vector<Ref<Node>> skillArr;
    Ref<Node> btnSelWeapon;
    Ref<Node> property;
    std::vector<Ref<ui::Label>> proArr;
    Ref<Node> partsList;
    Ref<ui::ScrollView> scroll;
    Ref<Node> table;
    Ref<ui::Label> labMsg;

    Shared<EquipVO> weaponVo;
    ItemList goodsList;
    int curSelHoleIndex = -1;
    Ref<WeaponShow> weaponShowBox;
    RowSelection selectItem;
    SkillButtons skillButtons_{Vec3(50, -220, -500)};
};

}  // namespace nightreap
