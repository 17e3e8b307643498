#pragma once

#include "engine/ui/fwd.hpp"
#include "engine/ui/touch/listener.hpp"
#include "hud/items/tips/skill_buttons.hpp"

namespace nightreap {

/// What the tip window and the embedded tip panel share: the description of one item over three buttons.
class ItemCard {
public:
    /// From where, and for what, an item is shown.
    static constexpr int TYPE_ONBODY = 0;
    static constexpr int TYPE_INBAG = 1;
    static constexpr int TYPE_FOR_SALE = 2;
    static constexpr int TYPE_FOR_DEC = 3;
    static constexpr int TYPE_FOR_COMP = 4;
    static constexpr int TYPE_IN_SHOP = 5;
    static constexpr int TYPE_IN_PATR = 6;
    static constexpr int TYPE_FOR_PATR = 7;
    static constexpr int TYPE_FOR_UNPATR = 8;
    static constexpr int TYPE_FOR_POLISH = 9;
    static constexpr int TYPE_FOR_STREN = 10;

    /// Adds a line to `builder` when the number is above 0.
    void append(std::string_view name, int num);

    /// No button is shown.
    bool viewOnly = false;
    Shared<EquipVO> weaponVO;
    std::string builder;

protected:
    /// Its name, icon and mark, with no button yet.
    void ShowIdentity();
    void ShowQuality(bool shown) const;
    void ShowStrengthLevel() const;
    void ShowPrice() const;
    static std::string WhereText(int type);
    std::string OwnedText() const;
    /// Shows a button. With no key it keeps its caption.
    static void Offer(Ref<Node> button, ui::ClickHandler action, const char* key = nullptr);

    void Equip() const;
    /// Guns are only ever replaced.
    void UnEquip() const;
    /// Each says why not in a floating tip.
    bool CanBeStrengthened() const;
    bool CanGainStar() const;

    void DescribeCard(engine::Fields& field);

    Ref<ui::Label> txtName;
    Ref<ui::Label> txtLimit;
    Ref<ui::Label> txtQuality;
    Ref<ui::Sprite> spQuality;
    Ref<ui::Picture> icon;
    Ref<ui::Label> txtMgs;
    Ref<ui::Label> txtPrice;
    Ref<ui::Label> labEquip;
    Ref<ui::Label> labQiangHuaLevel;
    Ref<Node> btn1;
    Ref<Node> btn2;
    Ref<Node> btn3;
    Ref<Node> skillBox;
    std::vector<Ref<Node>> skillArr;
    SkillButtons skillButtons_;
    Shared<GoodsBasic> goodsBasic;
};

}  // namespace nightreap
