#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"
#include "hud/items/grid/pressable_cell.hpp"

namespace nightreap {

/// The cell in which every window shows an item: its icon, count, stars, strengthening and whether it is worn.
class WeaponItem final : public PressableCell {
public:
    /// A new, empty cell as the last child of that node.
    static WeaponItem& AddTo(ui::AnyNode parent);
    /// That many, in rows of four that run right and down from the node.
    static std::vector<Ref<WeaponItem>> AddBlockTo(ui::AnyNode parent, int count);

    void OnAwake() override;

    /// With no item the cell is empty and inert.
    void SetData(Shared<EquipVO> item);
    void SetData(Shared<EquipVO> item, int num);
    /// Reads its item from the inventory again.
    void ReFresh();
    void SetSelect(bool flag);

    void Describe(engine::Fields& field) override;

    Ref<ui::Picture> icon;
    Ref<ui::Label> labCount;
    Ref<ui::Label> labEquip;
    Ref<ui::Label> labStrenNum;
    Ref<ui::Sprite> bg;
    /// These four take effect with the next `SetData`.
    int width = 88;
    int height = 88;
    bool showNum = false;
    bool showChecked = false;
    Shared<EquipVO> equipVO;

private:
    Shared<EquipVO> PressedItem() const override { return equipVO; }
    void OnSelectionChanged() override;

    void ClearLabels() const;
    void Resize() const;

    Ref<ui::Button> btn;
    Ref<Node> check;
};

/// A lighter cell, with only an icon and stars. Its touches are about the item of the `WeaponItem` beside it.
class IconItem final : public PressableCell {
public:
    void SetData(const Shared<EquipVO>& item);

    void Describe(engine::Fields& field) override;

private:
    Shared<EquipVO> PressedItem() const override;

    Ref<ui::Picture> icon;
};

}  // namespace nightreap
