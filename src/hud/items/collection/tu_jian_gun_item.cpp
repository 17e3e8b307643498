/*
 * Fills one gun's row from its star entries and passes its clicks on. SetData takes the name and
 * picture from the first entry, draws each star by its status and adds up the cash that can be
 * claimed, which decides how the award button looks. The row keeps only goods_id, which both click
 * handlers use.
 */
#include "hud/items/collection/tu_jian_gun_item.hpp"

#include "game/base/records/goods_basic.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/habits/gilt_button.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kButtonX = 565;
constexpr float kButtonY = -42;
/// The button makes room for the sum above it.
constexpr float kClaimableButtonY = -58;

}  // namespace

REGISTER_COMPONENT(TuJianGunItem);

void TuJianGunItem::SetData(std::span<const Shared<TuJianVO>> list) {
    // The list must not be empty, and its entries must all be of this gun.
    goods_id = list.front()->goods_id;
    const Shared<GoodsBasic> gun = GoodsListManage::Instance().getBasicGood(goods_id);
    labTitle->SetText(gun->goods_name);
    weaponIcon->SetTexture(gun->goodsIcon());

    bool isClaimable = false;
    int cash = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        ShowStar(i, list[i]->status);
        // Only open entries count towards the award: with 100 and 200 open and 300 closed, the
        // button offers 300.
        if (list[i]->status != TUJIAN_STATUS::OPEN) continue;
        isClaimable = true;
        cash += list[i]->cash;
    }
    ShowAward(isClaimable, cash);
}

void TuJianGunItem::ShowStar(size_t index, int status) {
    // Pictures count from 1, so a closed star at index 0 shows "staricon1_dis". An index beyond
    // the icons throws here, before the unchecked access below.
    starIcons.at(index)->SetSprite(
        fmt::format("staricon{}{}", index + 1, status == TUJIAN_STATUS::CLOSE ? "_dis" : ""));
    Node& holder = *starIcons[index]->Host().Parent();
    // OnStarClick reads this index back and adds 1, so the holder named "2" opens the tip for star
    // 3.
    holder.name = std::to_string(index);
    ui::SetSprite(holder, status == TUJIAN_STATUS::OPEN ? "registeritk02" : "bbznk02");
    ui::OnClick(holder, {this, &TuJianGunItem::OnStarClick});
}

void TuJianGunItem::ShowAward(bool isClaimable, int cash) {
    labValue->SetText(cash);
    ui::Show(labValue, isClaimable);
    ui::Show(cashIcon, isClaimable);
    SetCaption(btnAward->At("Label"), "FUBEN_GET_AWARD");
    ShowButtonLit(btnAward, btnAward->At("Label"), isClaimable);
    ui::Place(btnAward, kButtonX, isClaimable ? kClaimableButtonY : kButtonY);
    ui::OnClick(btnAward, {this, &TuJianGunItem::OnAwardClick});
}

void TuJianGunItem::OnStarClick(Ref<Node> star) { EquipUtils::ShowGoodsBasicTips(goods_id, IdInName(star) + 1); }

void TuJianGunItem::Describe(engine::Fields& field) {
    field("labTitle", labTitle);
    field("weaponIcon", weaponIcon);
    field("starIcons", starIcons);
    field("btnAward", btnAward);
    field("labValue", labValue);
    field("cashIcon", cashIcon);
}

}  // namespace nightreap
