#pragma once

#include "hud/core/base_window.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {

class GoodsListView;
struct UpPowerAndLevelVO;

/// Trains the player's attributes with goods from the bag, at a cost in fatigue points that come back by the minute.
class UpPowerWindow final : public BaseWindow {
public:
    /// Viewing, and picking goods.
    static constexpr int STATE1 = 1;
    static constexpr int STATE2 = 2;

    void OnAwake() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    /// The fatigue line with what the item helper's goods would add.
    static std::string tired();

    void Describe(engine::Fields& field) override;

private:
    void EachStep() override;

    void SetState(int newState);
    void OnButton(Ref<Node> button);
    void OnItemSelect(Shared<EquipVO> item, bool isSelected);
    void ClearPicks();
    int SumOfPicks(int EquipVO::*value) const;
    /// Draws the attributes, with what the picks would add or plainly.
    void ShowRows(bool withGains);
    void Submit();
    void OnTrained(const BaseCommand& reply);

    void StartRefill();
    void RefillTick();
    void StopRefill();
    void ShowFatigue();

    /// Health, defence, hit, dodge, crit and toughness.
    std::vector<Ref<ui::Label>> proArr;
    Ref<ui::Label> labMsg, labProg, labTime;
    /// The fatigue bar, which is drawn by moving this panel's clip.
    Ref<ui::Panel> panel;
    Ref<ui::Sprite> sprBG;
    Ref<Node> LoadingGo, LoadingB;
    Ref<Node> player, goods;
    Ref<Node> btnOk, btncCancel, btnReFull;
    Ref<GoodsListView> goodsListView;

    int state = STATE1;
    ItemList selGoodsList;
    Shared<UpPowerAndLevelVO> upPowerAndLevelVO;
    int tiredTimeId = 0;
    bool isCountting = false;
    /// When the running minute began and when the points will be full, in Unix milliseconds.
    int64_t beginTime = 0;
    int64_t tiredTime = 0;
};

}  // namespace nightreap
