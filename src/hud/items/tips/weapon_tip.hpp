#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/game_hud.hpp"
#include "hud/items/tips/item_card.hpp"

namespace nightreap {

/// The window that describes an item and offers what can be done with it. Its opener sets the switches and handlers
/// and then calls `ShowTipMsg`.
class WeaponTip final : public BaseWindow, public ItemCard, public ItemTip {
public:
    using PartEquipDelegateEvent = Handler<Shared<EquipVO>>;

    /// Opens a tip that only describes another player's item. What the tables do not know opens none.
    static void OpenForeign(const Shared<EquipVO>& item, int type = TYPE_ONBODY);

    void OnAwake() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    /// `type` is one of `ItemCard`'s.
    void ShowTipMsg(Shared<EquipVO> item, int type);
    void ShowViewOnly(const Shared<EquipVO>& item) override;

    void OnEquipGoods();
    void OnUnEquipGoods();
    void OnStrengthenGoods();
    void OnUpStarEquip();
    void OnMaterialCompose();
    void OnPartEquip() { Report(OnPartEquipDelegateEvent); }
    void OnUnPartEquip() { Report(OnUnPartEquipDelegateEvent); }
    void OnReplacePartEquip() { Report(OnReplacePartEquipDelegateEvent); }
    /// Asks how many of a stack, for `OnSelNum`.
    void OnSaleOrDecom();
    void OnSelNum(int num);
    void OnUseGoods() { Close(); }

    std::string jobLimit() const;
    void Destory();

    void Describe(engine::Fields& field) override;

    /// A tap beside the tip closes it.
    bool clickSpaceHidden = true;
    /// A material is to be composed.
    Handler<> OnSelGoodsDelegateEvent;
    Handler<int> OnSelNumDelegateEvent;
    PartEquipDelegateEvent OnPartEquipDelegateEvent;
    PartEquipDelegateEvent OnUnPartEquipDelegateEvent;
    PartEquipDelegateEvent OnReplacePartEquipDelegateEvent;

private:
    void FitToKind() const;
    void ShowTexts(int type) const;
    void ShowSkill();
    void OfferActions(int type);
    void OfferPartActions(int type);
    void Report(const PartEquipDelegateEvent& handler);

    Ref<ui::Label> labStrenNum;
    Ref<ui::Sprite> winBG;
    Ref<Node> buttonsContent;
    Ref<ui::ScrollView> scrollView;
    Ref<ui::Widget> scrollDragBG;
    Ref<Node> bottomLine;
    Ref<Node> clickBG;
};

}  // namespace nightreap
