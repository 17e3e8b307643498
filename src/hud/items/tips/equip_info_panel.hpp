#pragma once

#include "game/base/game_behaviour.hpp"
#include "hud/items/tips/item_card.hpp"

namespace nightreap {

/// The item tip as a part of a window, which fills it with the row that was picked (the piece "hud/item_panel").
class EquipInfoPanel final : public GameBehaviour, public ItemCard {
public:
    /// `type` is one of `ItemCard`'s. With no item the panel stays as it is.
    void ShowTipMsg(Shared<EquipVO> item, int type);

    void OnEquipGoods() { Equip(); }
    void OnUnEquipGoods() { UnEquip(); }
    void OnStrengthenGoods();
    void OnPartsGoods();
    /// Asks how many of a stack, for `OnSelNum`.
    void OnSaleOrDecom();
    void OnSelNum(int num) { OnSelGoodsDelegateEvent(num); }
    void OnSelectItem() { OnSelectItemDelegateEvent(); }
    void OnUseGoods() {}

    std::string jobLimit() const { return {}; }
    void Destory();

    void Describe(engine::Fields& field) override;

    /// The item is to be worked on: composed, strengthened, polished or given parts.
    Handler<> OnSelectItemDelegateEvent;
    /// So many are to be sold.
    Handler<int> OnSelGoodsDelegateEvent;

private:
    void WhenDisabled() override { skillButtons_.CloseTip(); }

    void ShowTexts(int type) const;
    void ShowSkills();
    void OfferActions(int type);
    void OfferOnlySelecting(const char* key);

    /// Holds the stars.
    Ref<Node> iconBg;
    Ref<ui::Label> txtNum;
};

}  // namespace nightreap
