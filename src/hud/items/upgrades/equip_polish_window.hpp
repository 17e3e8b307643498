#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/rows.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {

class FullBagWindow;
struct EquipPolishStarVO;
struct EquipPolishVO;

/// Rolls new polish bonuses for a gun or a piece of armour, which the player may keep or leave.
class EquipPolishWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void OnShowAnimationEnd() override;
    void OnClose(Ref<Node> button = {}) override;

    /// Shows the item, unless it has too few stars to be polished.
    void SelWeaponInBag(Shared<EquipVO> item);
    void ShowWindow(Shared<EquipVO> item) { SelWeaponInBag(std::move(item)); }
    void OnSelGoods(Shared<EquipVO> item, bool /*isSelected*/) { SelWeaponInBag(std::move(item)); }
    void OnSelectItem();
    /// A click on a node named "icon" brings in the full list of equipment.
    void OnClickHandler(Ref<Node> clicked);

    void Describe(engine::Fields& field) override;

private:
    void ShowWeaponList();
    void SelectWeapon(Ref<Node> row);
    /// Puts the shown item away, leaving the list.
    void OnShowEquipList();

    void ShowData();
    void ShowPrices(const EquipPolishVO& polishVO);
    void ShowBonuses();

    void Polish(Ref<Node> button);
    void OnPolishBack(const BaseCommand& reply);

    Ref<Node> btnTrain;
    Ref<Node> btnCTrain;
    Ref<Node> btnReSet;
    Ref<Node> btnSelEquip;
    Ref<ui::Label> labName, labPz, labPro, labEquip;
    Ref<ui::Label> labNowMsg, labNewMsg;
    Ref<ui::Label> labUGold, labUCash, txtTimes;
    Ref<ui::Picture> icon;
    Ref<ui::Picture> materialIcon;
    Ref<ui::Slider> expPro;
    std::vector<Ref<Node>> starArr;
    Ref<Node> equipList;
    Ref<Node> polishContent;
    Ref<ui::ScrollView> WeaponScroll;
    Ref<Node> ListContent;
    Ref<FullBagWindow> bagWinCls;

    ItemList goodsList;
    RowSelection selectItem;
    /// The item of the highlighted row, and the one that is shown and polished.
    Shared<EquipVO> selEquipVo;
    Shared<EquipVO> equipVO;
    Shared<EquipPolishStarVO> polishStarVO;
    /// The rolls and the taking of one.
};

}  // namespace nightreap
