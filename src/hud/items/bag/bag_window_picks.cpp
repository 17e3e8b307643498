/*
 * Runs the picking of goods to sell or decompose, from the first tap to the server's reply.
 * BeginPicking sets curMode and opens the slots; taps on the grid add to selGoodsList and taps on
 * a slot take away from it, and ShowPicks redraws both after each change. Confirm asks the player
 * before SendPicks sends the list, and the reply empties it. Composing shares curMode and the
 * layout step but sends only curItem.
 */
#include "game/base/records/goods_basic.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/bag_window.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/rewards/de_compose_material_window.hpp"
#include "hud/items/tips/weapon_tip.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

constexpr int kSell = 1;
constexpr int kDecompose = 2;

auto FindPick(std::vector<SelGoodsVo>& picks, const EquipVO& item) {
    // Items match by id, so repeated picks of one item gather in a single entry.
    return std::ranges::find_if(picks, [&](const SelGoodsVo& pick) { return pick.equipVO->id == item.id; });
}

}  // namespace

void BagWindow::OnClickHandler(Ref<Node> button) {
    if (button == btnSell) BeginPicking(CURMODE::SALE);
    if (button == btnDsty) BeginPicking(CURMODE::DECOM);
    if (button == btnOK) Confirm();
    if (button == btnCancel) ShowPlayerInfo();
}

void BagWindow::BeginPicking(CURMODE mode) {
    curMode = mode;
    btnDsty->SetActive(false);
    btnSell->SetActive(false);
    OnChangeWindowShow(mode == CURMODE::SALE ? WeaponTip::TYPE_FOR_SALE : WeaponTip::TYPE_FOR_DEC);
}

void BagWindow::OnChangeWindowShow(int type) {
    playerUI->SetActive(false);
    // Composing needs only the paper doll out of the way; the titles, the hint and the slots
    // belong to selling and decomposing.
    if (type == WeaponTip::TYPE_FOR_COMP) return;
    const bool isSale = type == WeaponTip::TYPE_FOR_SALE;
    ui::ShowAt(selGoodsContent, "bg/saleTitle", isSale);
    ui::ShowAt(selGoodsContent, "bg/decomTitle", !isSale);
    SetCaption(labTips, isSale ? "SALE_GOODS_TIP" : "DECOM_GOODS_TIP");
    selGoodsContent->SetActive(true);
}

void BagWindow::ShowPlayerInfo() {
    // The mode goes back first, so that ShowPicks below no longer writes a sale total.
    curMode = CURMODE::NORMAL;
    bagInfo->showEquipOnly = bagInfo->showMaterialOnly = false;
    selGoodsList->clear();
    ShowPicks();
    selGoodsContent->SetActive(false);
    for (const Ref<Node>& part : {playerUI, btnDsty, btnSell}) part->SetActive(true);
}

void BagWindow::OnClickItem(const Shared<EquipVO>& item) {
    // The visible slots, not curMode, decide what a tap means, so while composing a tap still
    // opens a tip.
    if (!selGoodsContent->IsActiveSelf()) return ShowTips(item, WeaponTip::TYPE_INBAG);
    // The limit counts entries, not pieces: 16 entries fill the slots however many pieces each
    // holds.
    if (selGoodsList->size() == kPickSlots) return AlertMessageTip(TextOf("SEL_GOODS_FULL"));
    if (!item) return;
    curItem = item;
    OnSelNum(1);
}

// Adds to the pick of curItem, which must be set. Two taps on one item give one entry with num 2,
// not two entries.
void BagWindow::OnSelNum(int num) {
    if (const auto pick = FindPick(*selGoodsList, *curItem); pick != selGoodsList->end()) {
        pick->num += num;
    } else {
        selGoodsList->push_back({curItem, num});
    }
    ShowPicks();
}

void BagWindow::OnCancelSel(const Shared<EquipVO>& item) {
    const auto pick = item ? FindPick(*selGoodsList, *item) : selGoodsList->end();
    // Each tap gives back one piece: 3 becomes 2 and the entry stays, 1 becomes 0 and it goes, so
    // later picks move up a slot. A blank slot passes null and changes nothing.
    if (pick != selGoodsList->end() && --pick->num <= 0) selGoodsList->erase(pick);
    ShowPicks();
}

void BagWindow::ShowPicks() {
    ShowSelGoodsList();
    bagInfo->ShowGoodsList();
}

void BagWindow::ShowSelGoodsList() {
    int64_t total = 0;
    for (size_t i = 0; i < selGoodsUIList.size(); ++i) {
        // Slots past the last pick get an empty record, which clears what they showed: with 3
        // picks, slots 3 to 15 turn blank.
        const auto [item, num] = i < selGoodsList->size() ? (*selGoodsList)[i] : SelGoodsVo{};
        WeaponItem& slot = *selGoodsUIList[i];
        slot.ClickItemDelegateEvent = {this, &BagWindow::OnCancelSel};
        slot.LongPressItemDelegateEvent = {this, &BagWindow::SelGoodsLongPressItem};
        slot.UnLongPressItemDelegateEvent = {this, &BagWindow::UnLongPressItem};
        slot.showNum = item && item->isMedicinal();
        slot.SetData(item, num);
        // Widened before the multiplication, so a large sale does not overflow int. A price of 250
        // and 3 pieces add 750.
        if (item) total += int64_t{item->basic()->sell_price} * num;
    }
    // Replaces the plain hint from OnChangeWindowShow, which has no sum until the first pick.
    if (curMode == CURMODE::SALE) labTips->SetText(TextOf("SALE_GOODS_TIP") + engine::ToText(total));
}

void BagWindow::Confirm() {
    const bool isSale = curMode == CURMODE::SALE;
    if (selGoodsList->empty()) {
        AlertMessageTip(TextOf(isSale ? "PLEASE_SEL_SALE_GOODS" : "PLEASE_SEL_DECOM_GOODS"));
    } else {
        AlertConfirm(TextOf(isSale ? "SELL_CONFIRM" : "DECOMPOSE_CONFIRM"),
                     {this, isSale ? &BagWindow::DoSellEquip : &BagWindow::DoDeComposeEquip});
    }
}

void BagWindow::DoSellEquip() { SendPicks(kSell); }

void BagWindow::DoDeComposeEquip() { SendPicks(kDecompose); }

void BagWindow::SendPicks(int type) const {
    const auto request = Make<CCMD15306>(type);
    // The two lists run in parallel: picks of item 7 twice and item 9 once become ids 7, 9 and
    // numbers 2, 1. The picks themselves stay until the reply.
    for (const SelGoodsVo& pick : *selGoodsList) {
        request->goodsIdList.push_back(pick.equipVO->id);
        request->goodsNumList.push_back(pick.num);
    }
    SendDataToServer(NetWorkCMD::SALE_DECOM_GOODS, request);
}

void BagWindow::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::SALE_DECOM_GOODS || cmd == NetWorkCMD::COMPOSE_GOODS) OnServerCallBack(data.As<SCMD15307>());
}

void BagWindow::OnServerCallBack(const Shared<SCMD15307>& reply) {
    // The reply to a composing comes here too, and in COMPOSE mode it must not touch the picks.
    if (curMode != CURMODE::SALE && curMode != CURMODE::DECOM) return;
    selGoodsList->clear();
    // The grid too: the reply's goods have redrawn it while the picks still counted.
    ShowPicks();
    // The mode and the slots stay as they are, so the player can go on picking.
    if (curMode == CURMODE::DECOM) {
        ShowWindow<DeComposeMaterialWindow>("DeComposeMaterialWindow")->ShowSelGoodsList(reply->materialDic);
    }
}

void BagWindow::OnMaterialCompose() {
    curMode = CURMODE::COMPOSE;
    OnChangeWindowShow(WeaponTip::TYPE_FOR_COMP);
}

// ShowTips has set curItem by the time its tip can lead to composing.
void BagWindow::OnSubmitMaterialCompose() { SendDataToServer(NetWorkCMD::COMPOSE_GOODS, Make<CCMD15307>(curItem->id)); }

}  // namespace nightreap
