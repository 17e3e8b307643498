/*
 * Fills the parts of an item tip from weaponVO, one group of labels per method, for the classes
 * that derive from ItemCard. ShowIdentity has to run first: it takes goodsBasic from the item,
 * which ShowPrice reads, and it switches off the buttons that Offer later turns on one by one. The
 * remaining methods act on the shown item, or check a limit and tell the player when it is
 * reached.
 */
#include "hud/items/tips/item_card.hpp"

#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {
namespace {

constexpr int kBestQuality = 7;

}  // namespace

// Zero and negative numbers add nothing, so a caller can pass a stat without checking it:
// ("Power", 5) adds the line "Power : 5", and ("Power", 0) adds none.
void ItemCard::append(std::string_view name, int num) {
    if (num > 0) builder += fmt::format("{} : {}\n", name, num);
}

void ItemCard::ShowIdentity() {
    goodsBasic = weaponVO->basic();
    txtName->SetText(weaponVO->NameString());
    icon->SetTexture(weaponVO->goodsIcon());
    labEquip->SetText(EquippedMark(*weaponVO));
    ui::Show(labQiangHuaLevel, false);
    for (const Ref<Node>& button : {btn1, btn2, btn3}) button->SetActive(false);
    skillBox->SetActive(weaponVO->isDefEquip());
}

// The sprite number is clamped to 1 to 7, so quality 0 uses assembq01 and quality 9 uses
// assembq07. The values are set even when both parts are hidden.
void ItemCard::ShowQuality(bool shown) const {
    ui::Show(txtQuality, shown);
    ui::Show(spQuality, shown);
    txtQuality->SetText(weaponVO->QualityString());
    // An item that nobody owns yet has no quality.
    spQuality->SetSprite(fmt::format("assembq0{}", std::clamp(weaponVO->quality, 1, kBestQuality)));
}

void ItemCard::ShowStrengthLevel() const {
    labQiangHuaLevel->SetText(TextOf("LABEL4", {{"#", weaponVO->stren_num}}));
    ui::Show(labQiangHuaLevel);
}

void ItemCard::ShowPrice() const {
    txtPrice->SetText(TextOf("LABEL5", {{"#", goodsBasic->sell_price}}));
    ui::Show(txtPrice);
}

std::string ItemCard::WhereText(int type) { return TextOf(type == TYPE_ONBODY ? "LABEL2" : "LABEL3"); }

std::string ItemCard::OwnedText() const { return TextOf("LABEL6", {{"#", weaponVO->num}}); }

void ItemCard::Offer(Ref<Node> button, ui::ClickHandler action, const char* key) {
    button->SetActive(true);
    ui::OnClick(button, std::move(action));
    if (key) SetCaption(button->At("Label"), key);
}

void ItemCard::Equip() const { BagPackManager::Instance().EquipGoods(weaponVO->id); }

// Looks the item up by id in the goods store, and does nothing when it is not there or is a gun.
void ItemCard::UnEquip() const {
    const Shared<GoodsInfo> goods = GoodsListManage::Instance().getGoodsInfo(weaponVO->id);
    if (goods && !EquipManager::isweapon(goods->subtype)) BagPackManager::Instance().UnEquipGoods(goods->id);
}

bool ItemCard::CanBeStrengthened() const {
    if (weaponVO->level < EquipManager::MAX_STRAN_LEVEL) return true;
    BaseWindow::AlertMessageTip(TextOf("REACH_MAX_STRAN_LEVEL"));
    return false;
}

bool ItemCard::CanGainStar() const {
    if (weaponVO->star < kMostItemStars) return true;
    BaseWindow::AlertMessageTip(TextOf("REACH_MAX_STAR"));
    return false;
}

void ItemCard::DescribeCard(engine::Fields& field) {
    field("txtName", txtName);
    field("txtLimit", txtLimit);
    field("txtQuality", txtQuality);
    field("spQuality", spQuality);
    field("icon", icon);
    field("txtMgs", txtMgs);
    field("txtPrice", txtPrice);
    field("labEquip", labEquip);
    field("labQiangHuaLevel", labQiangHuaLevel);
    field("btn1", btn1);
    field("btn2", btn2);
    field("btn3", btn3);
    field("skillBox", skillBox);
    field("skillArr", skillArr);
    field("viewOnly", viewOnly);
}

}  // namespace nightreap
