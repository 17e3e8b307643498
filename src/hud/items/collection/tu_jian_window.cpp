/*
 * Shows the gun collection as one row for each gun and claims the cash of its stars. The entries
 * form a flat list in which each run of kStars belongs to one gun, and row i reads the run that
 * starts at i * kStars. The first tab builds the rows; a row's award click sends the request, and
 * the reply refills the same rows from the current entries.
 */
#include "hud/items/collection/tu_jian_window.hpp"

#include "engine/text/text.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/collection/tu_jian_gun_item.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {
namespace {

constexpr size_t kStars = TuJianGunItem::kStarCount;

/// The collection's rows: one for each star of each gun, a gun's rows together and in order of star.
std::vector<Shared<TuJianVO>> Entries() { return GoodsListManage::Instance().TuJianVODic.Values(); }

/// It names the cash of the first gun's stars.
std::string Memo() {
    const std::vector<Shared<TuJianVO>> entries = Entries();
    std::string memo = TextOf("TUJIAN_GUN_MEMO");
    // With fewer entries than stars, the marks left over stay in the text. An entry 0 with cash
    // 100 turns "#1" into "100".
    for (size_t i = 0; i < std::min(kStars, entries.size()); ++i) {
        memo = engine::Replace(memo, fmt::format("#{}", i + 1), std::to_string(entries[i]->cash));
    }
    return memo;
}

}  // namespace

REGISTER_COMPONENT(TuJianWindow);

void TuJianWindow::Initialize() {
    SetTabCaption(Host().At("tabs/btn1"), "TUJIAN_GUN");
    labMemo->SetText(Memo());
    InitTab(tabsArr);
}

void TuJianWindow::OnStart() {
    OnReply(NetWorkCMD::GET_TUJIAN_AWARD, &TuJianWindow::OnAwardTaken);
    OnTabClick(tabsArr.at(0));
    BaseWindow::OnStart();
}

void TuJianWindow::OnTabClick(Ref<Node> tab) {
    SwitchTab(tab);
    // The result of SwitchTab is not asked for, so a tap on the open tab builds the list anew.
    if (tab->name == "btn1") BuildGunList();
}

void TuJianWindow::BuildGunList() {
    ClearRows(listContent);
    tuJianGunItemList.clear();
    const std::vector<Shared<TuJianVO>> entries = Entries();
    // Steps by the last entry of each gun, so an incomplete run gets no row: 12 entries give rows
    // for last 4 and 9, and the remaining two are left out.
    for (size_t last = kStars - 1; last < entries.size(); last += kStars) {
        Node& row = AddRow(listContent, "TuJianGunItem");
        row.name = fmt::format("TuJianGunItem_{}", entries[last]->goods_id);
        TuJianGunItem& gun = ui::At<TuJianGunItem>(row);
        gun.OnGetTuJianGunAwardDelegateEvent = {this, &TuJianWindow::GetTuJianGunAward};
        tuJianGunItemList.emplace_back(gun);
    }
    FillRows();
    LayOutRows(listContent);
}

void TuJianWindow::FillRows() {
    const std::vector<Shared<TuJianVO>> entries = Entries();
    for (size_t i = 0; i < tuJianGunItemList.size(); ++i) {
        // The entries must keep their order and not shrink after BuildGunList, or a row would show
        // another gun or reach past the end.
        tuJianGunItemList[i]->SetData(std::span(entries).subspan(i * kStars, kStars));
    }
}

void TuJianWindow::GetTuJianGunAward(int goods_id) {
    SendPaying(NetWorkCMD::GET_TUJIAN_AWARD, Make<CCMD30004>(goods_id));
}

void TuJianWindow::OnAwardTaken(const BaseCommand& reply) {
    // Refilling is enough, since a claim changes the state of the stars and not the number of
    // guns.
    FillRows();
    GetGoodsWin::ShowIfAny(reply.gotGoodsDic);
}

void TuJianWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("tabsArr", tabsArr);
    field("listContent", listContent);
    field("labMemo", labMemo);
}

}  // namespace nightreap
