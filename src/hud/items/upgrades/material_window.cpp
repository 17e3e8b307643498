/*
 * Lists the player's materials by tab and lets the picked one be composed or sold. weaponVo is the
 * picked stack, shared by the list, the info panel and the sale. ListTab rebuilds the rows and
 * settles weaponVo anew, so the panel that shows the pick has to be refreshed after it. Replies to
 * sales and compositions both come back to OnServerCallBack, which relists and then chooses the
 * panel by curMode and by whether the stack is still there.
 */
#include "hud/items/upgrades/material_window.hpp"

#include "game/base/hubs.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/material_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/item_lists.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/tips/equip_info_panel.hpp"
#include "net/commands/goods_commands.hpp"
#include "platform/ads_manager.hpp"

namespace nightreap {
namespace {

constexpr int kBannerId = 1005;
constexpr int kSell = 1;
constexpr Vec2 kTabSize{132, 43};

// One tab: the name of its node, the key of its caption and the subtype it lists. ListTab compares
// the name with that of the selected node, so the two must agree.
struct MaterialTab {
    const char* name;
    const char* key;
    int subtype;
};

constexpr MaterialTab kTabs[] = {{"btn1", "LABLE_79", GoodsType::SUB_TYPE_9},
                                 {"btn2", "LABLE_81", GoodsType::SUB_TYPE_12},
                                 {"btn3", "LABLE_83", GoodsType::SUB_TYPE_13}};

}  // namespace

REGISTER_COMPONENT(MaterialWindow);

void MaterialWindow::OnAwake() {
    SetCaptions(equipInfoPanel, {{"offset/buttons/btnParts/Label", "LABLE_75"},
                                 {"offset/buttons/btnEquip/Label", "LABLE_76"},
                                 {"offset/buttons/btnStrengthen/Label", "LABLE_77"},
                                 {"offset/Quality/labQuality", "LABLE_78"}});
    for (const MaterialTab& tab : kTabs) SetTabCaption(Host().At("Anchor/List/tabs").At(tab.name), tab.key);
    BaseWindow::OnAwake();
    InitTab(tabsArr, kTabSize.x, kTabSize.y);
    // The ids of the goods that the compose table has rows for; ListTab leaves out a material that
    // is not among them.
    for (const auto& row : EquipManager::Instance().MaterialComposeListVO()) materialList.insert(row->goods_id);
    WireComposePanel();

    DelegateBagWindow::Instance().RunHideWin();
    equipInfoPanel->OnSelGoodsDelegateEvent = {this, &MaterialWindow::OnSelNum};
    // Both share a handler that takes no reply, so curMode has to tell a sale from a composition.
    OnReply(NetWorkCMD::SALE_DECOM_GOODS, &MaterialWindow::OnServerCallBack);
    OnReply(NetWorkCMD::COMPOSE_GOODS, &MaterialWindow::OnServerCallBack);
}

void MaterialWindow::OnStart() {
    OnTabClick(tabsArr.at(0));
    BaseWindow::OnStart();
    Loomkit::AdsManager::Instance().OpenBannerBottomAd(kBannerId);
}

void MaterialWindow::OnClose(Ref<Node> button) {
    DelegateBagWindow::Instance().RunShowWin();
    BaseWindow::OnClose(button);
    Loomkit::AdsManager::Instance().CloseBannerBottomAd();
}

void MaterialWindow::OnTabClick(Ref<Node> tab) {
    if (!SwitchTab(tab)) return;
    ListTab();
    ShowSelectPanle();
}

void MaterialWindow::ListTab() {
    ClearRows(listContent);
    // A material of another tab would stay on show, and Compose and Sell would act on it from here.
    const Shared<EquipVO> picked = std::exchange(weaponVo, nullptr);
    ItemList listed;
    for (const MaterialTab& each : kTabs) {
        if (curSelTab->name != each.name) continue;
        listed = BackPackItems(
            [&](const EquipVO& item) { return item.subtype == each.subtype && materialList.contains(item.basicId); });
    }
    // Since weaponVo is empty now, AddItem makes the first listed item the pick. If stack 7 was
    // picked and the list is 3, 7, 9, the pick is 3 for a moment and then 7 again; without 7 it
    // stays 3, and with an empty list it stays null.
    for (const Shared<EquipVO>& item : listed) AddItem(item);
    if (picked) {
        if (const Shared<EquipVO> same = FindItem(listed, picked->id)) weaponVo = same;
    }
    LayOutRows(listContent);
    listView->ResetPosition();
}

void MaterialWindow::AddItem(Shared<EquipVO> item) {
    if (!weaponVo) weaponVo = item;
    updateItem(WeaponItem::AddTo(listContent).Host(), item);
}

void MaterialWindow::updateItem(Node& cell, Shared<EquipVO> item) {
    WeaponItem& view = ui::At<WeaponItem>(cell);
    view.showNum = true;
    view.SetData(std::move(item));
    view.ClickItemDelegateEvent = {this, &MaterialWindow::ClickItemDelegateEvent};
}

void MaterialWindow::ClickItemDelegateEvent(Shared<EquipVO> item) {
    weaponVo = std::move(item);
    ShowSelectPanle();
}

void MaterialWindow::ShowSelectPanle() {
    ui::Show(ComposePartPanle, false);
    // An empty tab has no pick, so the panel is hidden.
    ui::Show(equipInfoPanel, bool(weaponVo));
    equipInfoPanel->ShowTipMsg(weaponVo, ItemCard::TYPE_FOR_COMP);
    equipInfoPanel->OnSelectItemDelegateEvent = {this, &MaterialWindow::OnSelectItem};
}

void MaterialWindow::OnSelNum(int num) {
    if (!weaponVo) return;
    curMode = CURMODE::SALE;
    // The command takes lists of ids and counts; here each holds one entry, for the picked stack.
    SendDataToServer(NetWorkCMD::SALE_DECOM_GOODS, Make<CCMD15306>(kSell, std::vector{weaponVo->id}, std::vector{num}));
}

void MaterialWindow::OnServerCallBack() {
    // This has to be asked before ListTab, which may put another item in weaponVo. The compose
    // view returns only for a stack that is still there; after a sale, or once the stack is used
    // up, the info panel shows.
    const bool isLeft = weaponVo && GoodsListManage::Instance().BackPackGoodsList.Get(weaponVo->id);
    // In place of a stack that is used up, this picks the tab's first.
    ListTab();
    if (isLeft && curMode != CURMODE::SALE) return ShowMaterialComposeDetail();
    ShowSelectPanle();
}

// 5 gives "[00cc33] +5[-]", or " [00cc33]+5%[-]" as a percentage; 0 or less gives an empty text.
std::string MaterialWindow::AppendPro(int value, bool isPercent) {
    if (value <= 0) return {};
    return isPercent ? fmt::format(" [00cc33]+{}%[-]", value) : fmt::format("[00cc33] +{}[-]", value);
}

void MaterialWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("tabsArr", tabsArr);
    field("listView", listView);
    field("listContent", listContent);
    field("equipInfoPanel", equipInfoPanel);
    field("ComposePartPanle", ComposePartPanle);
    field("composeContent", composeContent);
    field("labNUm", labNUm);
}

}  // namespace nightreap
