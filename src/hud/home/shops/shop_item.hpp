#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The card of one offer in the shop. A type is a `ShopType`.
class ShopItem final : public GameBehaviour {
public:
    /// 0 when that currency does not buy it.
    static int PriceOf(const ShopGoodsVo& offer, int type);

    void SetData(int type, Shared<ShopGoodsVo> vo);
    void Describe(engine::Fields& field) override;

    Shared<ShopGoodsVo> shopGoodsVO;

private:
    Ref<ui::Label> labPrice;
    Ref<ui::Label> labName;
    Ref<ui::Picture> icon;
    Ref<ui::Sprite> price_icon;
    Ref<Node> btnBuy;
    Ref<Node> btnTry;
};

}  // namespace nightreap
