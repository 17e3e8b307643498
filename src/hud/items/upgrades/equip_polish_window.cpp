/*
 * Shows one item with its polish bonuses and sends the player's rolls to the server. An item
 * arrives from a list row, from the bag hub or from ShowWindow, and each of these ways ends in
 * SelWeaponInBag, which checks its star row and sets equipVO and polishStarVO together. ShowData
 * then draws from that pair. Polish only sends a request; the screen changes in OnPolishBack, once
 * the reply has updated the goods store. The bag handler added in Initialize must come off again
 * in OnClose.
 */
#include "hud/items/upgrades/equip_polish_window.hpp"

#include "battle/home/delegate_home.hpp"
#include "game/base/hubs.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/habits/gilt_button.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/full_bag_window.hpp"
#include "hud/items/upgrades/workbench.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

// Sent as the second value of CCMD15130 to say what is asked of the server, so the numbers must
// stay those it expects.
constexpr int kRollWithMaterial = 1;
constexpr int kRollWithCash = 2;
constexpr int kApplyRoll = 3;

}  // namespace

REGISTER_COMPONENT(EquipPolishWindow);

void EquipPolishWindow::Initialize() {
    DelegateHome::Instance().RunUpBuild(0);
    DelegateBagWindow::Instance().AddToSelInBag({this, &EquipPolishWindow::SelWeaponInBag});
    OnReply(NetWorkCMD::GOODS_WASH, &EquipPolishWindow::OnPolishBack);
    ui::OnClick(btnSelEquip, {this, &EquipPolishWindow::OnShowEquipList});
    for (const Ref<Node>& button : {btnTrain, btnCTrain, btnReSet})
        ui::OnClick(button, PayingTap({this, &EquipPolishWindow::Polish}));
    SetCaptions(polishContent, {{"offset/Bottom/cash/btnCTrain/Label", "LABLE_0"},
                                {"offset/Bottom/material/btnTrain/Label", "LABLE_1"},
                                {"offset/up/leftPro/Label", "LABLE_2"},
                                {"offset/up/btnRepleace/Label", "LABLE_3"},
                                {"offset/up/rightPro/Label", "LABLE_4"},
                                {"btnSelEquip/Label", "LABLE_5"}});
}

void EquipPolishWindow::OnStart() {
    BaseWindow::OnStart();
    // The content is hidden first, because ShowWeaponList brings it back when its first item is
    // accepted. With no items, only the list stays.
    OnShowEquipList();
    ShowWeaponList();
}

void EquipPolishWindow::OnShowAnimationEnd() {
    BaseWindow::OnShowAnimationEnd();
    LayOutRows(ListContent);
    WeaponScroll->ResetPosition();
}

void EquipPolishWindow::OnClose(Ref<Node> button) {
    // Undoes the AddToSelInBag of Initialize; without it the hub would still hold a handler into a
    // closed window.
    DelegateBagWindow::Instance().RemoveInSelInBag({this, &EquipPolishWindow::SelWeaponInBag});
    DelegateHome::Instance().RunUpBuild(1);
    BaseWindow::OnClose(button);
}

void EquipPolishWindow::OnShowEquipList() {
    ui::Show(equipList);
    ui::Show(polishContent, false);
}

// Rows are added without clearing earlier ones, so a second call would list the items twice.
void EquipPolishWindow::ShowWeaponList() {
    goodsList = OwnedItems(&EquipVO::CanPolish);
    for (const Shared<EquipVO>& item : goodsList)
        AddItemRow(ListContent, item, {this, &EquipPolishWindow::SelectWeapon});
    if (!goodsList.empty()) SelectWeapon(ListContent->Child(0));
    LayOutRows(ListContent);
    WeaponScroll->ResetPosition();
}

// The highlight moves even if SelWeaponInBag then refuses the item, so selEquipVo and equipVO can
// differ.
void EquipPolishWindow::SelectWeapon(Ref<Node> row) {
    selectItem.Pick(row);
    selEquipVo = FindItem(goodsList, ItemIdOfRow(row));
    OnSelectItem();
}

void EquipPolishWindow::OnSelectItem() {
    if (selEquipVo) SelWeaponInBag(selEquipVo);
}

void EquipPolishWindow::OnClickHandler(Ref<Node> clicked) {
    if (bagWinCls && clicked->name == "icon") bagWinCls->Show();
}

void EquipPolishWindow::SelWeaponInBag(Shared<EquipVO> item) {
    item->initProperties();
    const Shared<EquipPolishStarVO> starRow =
        EquipManager::Instance().GetEquipPolishStar(TableKey(item->type, item->star));
    if (!starRow) return;
    // equipVO is still untouched here, so a refused item leaves the earlier one in place for
    // Polish.
    if (starRow->propety_num <= 0) return AlertMessageTip(TextOf("EQUIP_POLISH_STAR_LOW"));
    equipVO = std::move(item);
    polishStarVO = starRow;
    ShowData();
}

void EquipPolishWindow::ShowData() {
    labName->SetText(equipVO->basic()->goods_name);
    labPz->SetText(TextOf("LABEL14") + equipVO->QualityString());
    SetCaption(labPro, "LABEL15");
    labEquip->SetText(EquippedMark(*equipVO));
    icon->SetTexture(equipVO->goodsIcon());
    ShowStars(starArr, equipVO->star);
    if (const auto polishVO = EquipManager::Instance().GetEquipPolish(TableKey(equipVO->type, equipVO->quality))) {
        ShowPrices(*polishVO);
    }
    ShowBonuses();
    ui::Show(polishContent);
}

void EquipPolishWindow::ShowPrices(const EquipPolishVO& polishVO) {
    // The casts keep the fraction: 3 rolls of 10 fill the bar to 0.3, where whole numbers would
    // give 0.
    expPro->SetValue(static_cast<float>(equipVO->polishNum) / static_cast<float>(polishVO.polishCount));
    txtTimes->SetText(HeldOfNeeded(equipVO->polishNum, polishVO.polishCount));
    // Both prices are the quality row's amount times the star row's: 200 cash with a factor of 2
    // costs 400, and 5 pieces of material with a factor of 2 cost 10.
    labUCash->SetText(engine::ToText(polishStarVO->cash * static_cast<float>(polishVO.cash)));
    ShowHeldOfNeeded(labUGold, HeldCount(polishVO.material), polishVO.material_num * polishStarVO->material_num);
    ShowGoodsIcon(materialIcon, polishVO.material);
}

void EquipPolishWindow::ShowBonuses() {
    std::string emptyLines;
    // One placeholder line per bonus the star row allows, so 3 gives three lines. They stand in
    // for either text that is empty.
    for (int line = 0; line < polishStarVO->propety_num; ++line) emptyLines += TextOf("EMPTY_PROPERTY") + '\n';
    const bool hasRoll = !equipVO->newPolishPro.empty();
    labNowMsg->SetText(equipVO->polishPro.empty() ? emptyLines : equipVO->polishPro);
    labNewMsg->SetText(hasRoll ? equipVO->newPolishPro : emptyLines);
    ShowButtonLit(btnReSet, btnReSet->At("Label"), hasRoll);
}

void EquipPolishWindow::Polish(Ref<Node> button) {
    // Any node other than the first two counts as applying the roll, so a further button needs a
    // branch of its own.
    const int type = button == btnTrain ? kRollWithMaterial : button == btnCTrain ? kRollWithCash : kApplyRoll;
    SendDataToServer(NetWorkCMD::GOODS_WASH, Make<CCMD15130>(equipVO->id, type));
}

void EquipPolishWindow::OnPolishBack(const BaseCommand& reply) {
    if (!reply.errorMsg.empty()) return AlertMessageTip(reply.errorMsg);
    GoodsListManage::Instance().UpdateGoodsInfo(reply.goodsList);
    if (!equipVO) return;
    equipVO->initProperties();
    ShowData();
}

void EquipPolishWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnTrain", btnTrain);
    field("btnCTrain", btnCTrain);
    field("btnReSet", btnReSet);
    field("btnSelEquip", btnSelEquip);
    field("labName", labName);
    field("labPz", labPz);
    field("labPro", labPro);
    field("labEquip", labEquip);
    field("labNowMsg", labNowMsg);
    field("labNewMsg", labNewMsg);
    field("labUGold", labUGold);
    field("labUCash", labUCash);
    field("txtTimes", txtTimes);
    field("icon", icon);
    field("materialIcon", materialIcon);
    field("expPro", expPro);
    field("starArr", starArr);
    field("equipList", equipList);
    field("polishContent", polishContent);
    field("WeaponScroll", WeaponScroll);
    field("ListContent", ListContent);
    field("bagWinCls", bagWinCls);
}

}  // namespace nightreap
