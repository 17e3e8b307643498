#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The row of a usable item (template "DaoJuListItem", 504 by 96): how many are held, and a button that buys one more.
class DaoJuListItem final : public GameBehaviour {
public:
    void OnAwake() override;

    /// The callback runs after a purchase that the player cannot afford.
    void SetData(Shared<EquipVO> prop, Handler<> callBack = {});
    /// Unless it is the first, a changed count pulses.
    void SetData(Shared<EquipVO> prop, bool isFirst);
    /// Reads the count from the backpack again.
    void ResetData();
    void ShowDaoJuDetail();
    void BuyDaoJu();

    void Describe(engine::Fields& field) override;

    Shared<EquipVO> equipVO;

private:
    void ShowPrice();

    Ref<ui::Label> labName;
    Ref<ui::Label> labNum;
    Ref<ui::Label> labPrice;
    Ref<ui::Picture> icon;
    Ref<ui::Sprite> spIcon;
    Ref<Node> btnBuy;
    Ref<Node> notice;

    Shared<ShopGoodsVo> shopGoodsVo;
    Handler<> _callBack;
    int prev_num = 0;
};

}  // namespace nightreap
