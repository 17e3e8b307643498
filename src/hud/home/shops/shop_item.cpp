/*
 * Draws the card of one shop offer for the currency of the open tab. PriceOf picks the price for a
 * currency; the window uses it to choose which offers to list, and SetData uses it for the label,
 * so both agree. SetData also keeps the offer in shopGoodsVO, where the window looks it up when
 * the card or one of its buttons is tapped.
 */
#include "hud/home/shops/shop_item.hpp"

#include "game/base/records/goods_basic.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/shop_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

namespace {

constexpr Vec2 kHonourIconSize{50, 50};
constexpr Vec3 kBuyBesideTry{71, -99, 0};

}  // namespace

REGISTER_COMPONENT(ShopItem);

int ShopItem::PriceOf(const ShopGoodsVo& offer, int type) {
    // Types other than GOLD and YONGYU fall through to `price`. An offer with gold 500, honour 0
    // and price 20 gives 500, 0 and 20 for GOLD, YONGYU and CASH.
    return type == ShopType::GOLD ? offer.gold : type == ShopType::YONGYU ? offer.honour : offer.price;
}

void ShopItem::SetData(int type, Shared<ShopGoodsVo> vo) {
    shopGoodsVO = std::move(vo);
    const Shared<EquipVO> item = EquipManager::Instance().GetEquipByGoodsInfo(
        GoodsListManage::Instance().MakeGoodsInfoByTypeId(shopGoodsVO->goods_id));
    EquipUtils::ShowStar(Host(), item);
    // Without a basic record there is no name to show, so only the stars have been set and the
    // rest of the card stays as it was.
    if (!shopGoodsVO->basic) return;

    labName->SetText(shopGoodsVO->basic->goods_name);
    icon->SetTexture(item->goodsIcon());
    labPrice->SetText(PriceOf(*shopGoodsVO, type));
    // Only gold and honour replace the sprite; a cash card keeps the one that it was built with.
    if (type == ShopType::GOLD) price_icon->SetSprite("gold");
    if (type == ShopType::YONGYU) {
        price_icon->SetSprite("honour");
        price_icon->SetSize(kHonourIconSize);
    }
    ui::Show(btnTry, item->isFasion());
    // The buy button moves only on cards that also show the try button, and on gold cards it keeps
    // its place even then.
    if (item->isFasion() && type != ShopType::GOLD) btnBuy->SetLocalPosition(kBuyBesideTry);
}

void ShopItem::Describe(engine::Fields& field) {
    field("labPrice", labPrice);
    field("labName", labName);
    field("icon", icon);
    field("price_icon", price_icon);
    field("btnBuy", btnBuy);
    field("btnTry", btnTry);
}

}  // namespace nightreap
