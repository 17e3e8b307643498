/*
 * Lists a city's star awards that are not yet taken, with the progress towards all its stars. A
 * row's button leads to OnGetAward, which only sends the request. The list changes when the reply
 * arrives: OnAwardTaken fills the window again from the map manager, then shows the goods
 * received.
 */
#include "hud/core/map/fu_ben_award_window.hpp"

#include "game/data/state/map_manager.hpp"
#include "hud/core/map/fuben_award_item.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {

namespace {

constexpr int kTaken = 2;

}  // namespace

REGISTER_COMPONENT(FuBenAwardWindow);

void FuBenAwardWindow::Initialize() { SetCaption(labGetTitle, "FUBEN_GET_STAR"); }

void FuBenAwardWindow::OnStart() {
    BaseWindow::OnStart();
    OnReply(NetWorkCMD::GET_FUBEN_AWARD, &FuBenAwardWindow::OnAwardTaken);
}

void FuBenAwardWindow::SetData(Shared<CityVO> city) {
    cityVO = std::move(city);
    labProg->SetText(fmt::format("{}/{}", cityVO->curStar, cityVO->totalStar));
    // Both counts are cast because whole-number division would leave the slider at 0 until the
    // last star; 5 of 20 gives 0.25.
    sliderProg->SetValue(static_cast<float>(cityVO->curStar) / static_cast<float>(cityVO->totalStar));

    std::vector<Shared<FuBenAwardVO>> awards = MapManager::Instance().GetFuBenAwardList(cityVO->id);
    // Works on a local copy, so the manager's own list keeps the taken awards.
    std::erase_if(awards, [](const Shared<FuBenAwardVO>& award) { return award->status == kTaken; });
    // Emptied before the rows are rebuilt, so the list holds the new rows only.
    fubenAwardItemList.clear();
    RebuildRows(listContent, "FubenAwardItem", awards, [&](Node& row, const Shared<FuBenAwardVO>& award) {
        const Ref<FubenAwardItem> item = fubenAwardItemList.emplace_back(row.Get<FubenAwardItem>());
        item->SetData(*cityVO, award, listView);
        item->OnGetAwardDelegateEvent = {this, &FuBenAwardWindow::OnGetAward};
    });
    listView->ResetPosition();
}

void FuBenAwardWindow::OnGetAward(Shared<FuBenAwardVO> award) {
    SendPaying(NetWorkCMD::GET_FUBEN_AWARD, Make<CCMD30003>(award->cityid, award->star));
}

void FuBenAwardWindow::OnAwardTaken(const BaseCommand& reply) {
    // The city goes in by value, so handing the member to a method that reassigns it works.
    SetData(cityVO);
    GetGoodsWin::ShowIfAny(reply.gotGoodsDic);
}

void FuBenAwardWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listView", listView);
    field("listContent", listContent);
    field("labGetTitle", labGetTitle);
    field("labProg", labProg);
    field("sliderProg", sliderProg);
}

}  // namespace nightreap
