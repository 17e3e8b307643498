/*
 * Lays out the bag window, keeps it in step with the bag and role managers, and opens the item
 * tips. Initialize wires the grid, the buttons and the events; OnStart then listens to replies and
 * role changes, chooses the view and fills the grid through the first tab. Later refresh events
 * lead back to ReFreshList. The picking of goods to sell or decompose is in the class's other
 * source file and works on the same curMode, curItem and selGoodsList.
 */
#include "hud/items/bag/bag_window.hpp"

#include "game/base/hubs.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/off_screen.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/profile/player_info_ui.hpp"
#include "hud/items/profile/player_info_window.hpp"
#include "hud/items/tips/weapon_tip.hpp"

namespace nightreap {
namespace {

const Vec3 kGridPlace{235, -59, 0};
const Vec3 kAttributesPlace{232, -210, 0};
/// Where the OK button stands when it is alone.
constexpr float kLoneButtonX = 200;
/// A held item's tip opens on the other side of the window.
constexpr float kGridPeekX = -260, kSlotPeekX = 150;

/// The guide's steps that point at a button of the tip, which must then stay open.
bool IsGuidePointingAtTip() {
    // A CurStep that is not a number counts as 0, which lies outside the guide's range.
    const int step = engine::TryParseInt(NewStepManager::Instance().CurStep).value_or(0);
    return step >= 9 && step <= 11;
}

}  // namespace

REGISTER_COMPONENT(BagWindow);

void BagWindow::Initialize() {
    SetCaptions(selGoodsContent, {{"bg/saleTitle/Label", "LABLE_186"},
                                  {"bg/decomTitle/Label", "LABLE_187"},
                                  {"btnOK/Label", "LABLE_188"},
                                  {"btnCancel/Label", "LABLE_189"}});
    InitTab(tabArr, 114, 50);
    // The keys count from 0, so the first tab takes BAGPACK_TAB_TITLE0.
    for (size_t i = 0; i < tabArr.size(); ++i) SetTabCaption(tabArr[i], fmt::format("BAGPACK_TAB_TITLE{}", i));
    initUI();
    Subscribe();
}

void BagWindow::initUI() {
    const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    bagInfo->emptyItemNum = player->cell_num;
    // The grid holds this very list, so picks must be changed in place; a new list in selGoodsList
    // would leave the grid with the old one.
    bagInfo->selGoodsList = selGoodsList;
    bagInfo->ClickItemDelegateEvent = {this, &BagWindow::OnClickItem};
    bagInfo->LongPressItemDelegateEvent = {this, &BagWindow::LongPressItem};
    bagInfo->UnLongPressItemDelegateEvent = {this, &BagWindow::UnLongPressItem};

    SetCaption(btnDsty->At("Label"), "LABLE_215");
    SetCaption(btnSell->At("Label"), "LABLE_216");
    for (const Ref<Node>& button : {btnDsty, btnSell, btnOK, btnCancel}) {
        ui::OnClick(button, {this, &BagWindow::OnClickHandler});
    }
    ui::OnClick(btnUpLevel, {this, &BagWindow::ShowUpLevelWindow});
    spVip->SetActive(player->isVip());
    selGoodsUIList = WeaponItem::AddBlockTo(selGoodsContent->At("weaponBox/List"), kPickSlots);
}

void BagWindow::Subscribe() {
    BagPackManager& bag = BagPackManager::Instance();
    bag.OnRefreshGoodsList.Add(this, &BagWindow::ReFreshList);
    // This listener belongs to playerInfo, not to the window, so Unsubscribe has to remove it
    // separately.
    bag.OnRefreshGoodsList.Add(playerInfo.Get(), &PlayerInfoUI::ShowPlayerEquip);
    bag.OnEquipGoodsCallBack.Add(playerInfo.Get(), &PlayerInfoUI::OnEquipGoodsCallBack);
    DelegateBagWindow::Instance().AddToChangeType({this, &BagWindow::ChangeType});
    DelegateBagWindow::Instance().AddToSelOnBody({this, &BagWindow::SelWeaponOnBody});
}

// Undoes Subscribe, and also takes away the role listener that OnStart adds.
void BagWindow::Unsubscribe() {
    BagPackManager& bag = BagPackManager::Instance();
    bag.OnRefreshGoodsList.RemoveAllOf(*this);
    bag.OnRefreshGoodsList.RemoveAllOf(*playerInfo);
    bag.OnEquipGoodsCallBack.RemoveAllOf(*playerInfo);
    DelegateBagWindow::Instance().RemoveToChangeType({this, &BagWindow::ChangeType});
    DelegateBagWindow::Instance().RemoveToSelOnBody({this, &BagWindow::SelWeaponOnBody});
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.RemoveAllOf(*this);
}

void BagWindow::OnStart() {
    OnCloseEvent.Add(this, &BagWindow::CloseHandler);
    ListenToReplies();
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Add(this, &BagWindow::OnMainRoleInfoUpdate);
    OnMainRoleInfoUpdate();
    Show(beginShowType);
    BaseWindow::OnStart();
    OnTabClick(tabArr.front());
}

void BagWindow::OnClose(Ref<Node> button) {
    Unsubscribe();
    BaseWindow::OnClose(button);
}

void BagWindow::CloseHandler() { playerInfo->Dispose(); }

void BagWindow::Show(int type) {
    showType = type;
    if (type < SHOW_BAG || type > SHOW_DECOMPOSE) return;
    const bool showsAttributes = type == SHOW_PLAYERINFO;
    // Both panels stay active and trade places. The positions are absolute, so showing the same
    // type twice changes nothing.
    playerInfoWindow->Host().SetLocalPosition(showsAttributes ? kAttributesPlace : kOffScreen);
    bagInfUI->SetLocalPosition(showsAttributes ? kOffScreen : kGridPlace);
    playerInfo->ShowBtnTxt(TextOf(showsAttributes ? "BACKPACK_BTN_TITLE2" : "BACKPACK_BTN_TITLE1"));
    if (type != SHOW_DECOMPOSE) return;
    // A window opened for decomposing has no cancel button, so OK takes the lone place and picking
    // begins at once.
    btnOK->SetLocalPosition({kLoneButtonX, btnOK->LocalPosition().y, btnOK->LocalPosition().z});
    btnCancel->SetActive(false);
    BeginPicking(CURMODE::DECOM);
}

void BagWindow::OnTabClick(Ref<Node> tab) {
    if (SwitchTab(tab)) ReFreshList();
}

// Runs on a tab switch and on each OnRefreshGoodsList. The name of the tab's node chooses the
// goods, so a renamed tab would no longer fill the grid. Before a tab is chosen nothing happens.
void BagWindow::ReFreshList() {
    const std::string tab = curSelTab ? curSelTab->name : "";
    if (tab == "btn1") bagInfo->ShowBackPackWeapon();
    if (tab == "btn2") bagInfo->ShowBackPackParts();
    if (tab == "btn3") bagInfo->ShowBackPackEquip();
    if (tab == "btn4") bagInfo->ShowBackPackOther();
}

void BagWindow::OnMainRoleInfoUpdate() {
    playerInfo->ReFreshData(RoleManager::Instance().roleBaseInfo());
    playerInfoWindow->ReFreshData();
}

void BagWindow::ShowUpLevelWindow() { ShowWindow("UseDaoJuWin"); }

// Shifts the window by a fixed offset, so it must follow exactly one hideWindow; a second call in
// a row would push the window out of sight the other way.
void BagWindow::showWindow() { MoveOnScreen(Host()); }

void BagWindow::hideWindow() { MoveOffScreen(Host()); }

void BagWindow::ShowTips(const Shared<EquipVO>& item, int type, bool viewOnly) {
    if (!item) return;
    // OnSelNum and OnSubmitMaterialCompose act on this item later, without being handed it.
    curItem = item;
    if (tipsCls) tipsCls->Close();
    tipsCls = ShowWindow<WeaponTip>("WeaponTip");
    // The number chosen in such a tip goes to OnSelNum, which adds it to the picks.
    if (type == WeaponTip::TYPE_FOR_SALE || type == WeaponTip::TYPE_FOR_DEC) {
        tipsCls->OnSelNumDelegateEvent = {this, &BagWindow::OnSelNum};
    }
    if (item->isMaterial()) tipsCls->OnSelGoodsDelegateEvent = {this, &BagWindow::OnMaterialCompose};
    tipsCls->viewOnly = viewOnly;
    tipsCls->clickSpaceHidden = !IsGuidePointingAtTip();
    tipsCls->ShowTipMsg(item, type);
}

void BagWindow::SelWeaponOnBody(const Shared<EquipVO>& item) { ShowTips(item, WeaponTip::TYPE_ONBODY); }

void BagWindow::LongPressItem(const Shared<EquipVO>& item) { PeekAt(item, kGridPeekX); }

void BagWindow::SelGoodsLongPressItem(const Shared<EquipVO>& item) { PeekAt(item, kSlotPeekX); }

void BagWindow::PeekAt(const Shared<EquipVO>& item, float x) {
    // Peeking works only while the slots are shown. The null check matters for the lines below as
    // well: ShowTips opens nothing for a null item, and tipsCls would then be an earlier tip or
    // null.
    if (!item || !selGoodsContent->IsActiveSelf()) return;
    ShowTips(item, curMode == CURMODE::SALE ? WeaponTip::TYPE_FOR_SALE : WeaponTip::TYPE_FOR_DEC, true);
    tipsCls->isMask = false;
    // Overrides what ShowTips has just set: this tip ends when the item is let go, not on a tap
    // beside it.
    tipsCls->clickSpaceHidden = false;
    ui::Place(tipsCls, x, 0);
}

void BagWindow::UnLongPressItem() {
    if (tipsCls) tipsCls->Close();
}

void BagWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("playerUI", playerUI);
    field("bagInfUI", bagInfUI);
    field("playerInfo", playerInfo);
    field("playerInfoWindow", playerInfoWindow);
    field("bagInfo", bagInfo);
    field("tabArr", tabArr);
    field("spVip", spVip);
    field("btnUpLevel", btnUpLevel);
    field("btnDsty", btnDsty);
    field("btnSell", btnSell);
    field("selGoodsContent", selGoodsContent);
    field("labTips", labTips);
    field("btnOK", btnOK);
    field("btnCancel", btnCancel);
}

}  // namespace nightreap
