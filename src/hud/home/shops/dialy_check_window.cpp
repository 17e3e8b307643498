/*
 * Shows the check-in calendar and sends the day's check-in. ShowList rebuilds the cells and
 * remembers the due one in curDialyCheckItem, and ShowState enables the two buttons only while
 * that is set. The plain button, the advert button and a tap on the due cell all end in OnDoCheck,
 * which sends the request. The reply marks the cell as taken, switches the buttons off and shows
 * what was gained.
 */
#include "hud/home/shops/dialy_check_window.hpp"

#include "game/data/state/dialy_check_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/shops/dialy_check_item.hpp"
#include "hud/items/rewards/get_goods_win.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {

namespace {

constexpr Color kSpentCaption{0.58f, 0.63f, 0.69f};

/// "MONTH_3" names March. A month that the texts do not name keeps its number.
std::string MonthName(int month) {
    const std::string name = TextOf(fmt::format("MONTH_{}", month));
    return name.empty() ? std::to_string(month) : name;
}

}  // namespace

REGISTER_COMPONENT(DialyCheckWindow);

void DialyCheckWindow::OnStart() {
    ui::OnClick(btncheckIn, PayingTap({this, &DialyCheckWindow::OnCheckIn}));
    ui::OnClick(btncheckInAD, PayingTap({this, &DialyCheckWindow::OnADCheckIn}));
    // The live looks have to be read before ShowList runs: it ends in ShowState, which may already
    // put "button_off" and the spent colour on both buttons.
    liveSprites_ = {ui::At<ui::Sprite>(btncheckIn, "Background").spriteName(),
                    ui::At<ui::Sprite>(btncheckInAD, "Background").spriteName()};
    liveCaptions_ = {labCheckIn->color, labCheckInAD->color};
    ShowList();
    OnReply(NetWorkCMD::DIALY_CHECK_IN, &DialyCheckWindow::OnCheckedIn);
    // A new day's calendar comes while the window is open, and today's cell with it.
    DialyCheckManager::Instance().OnDialyCheckUpdateDelegateEvent.Add(this, &DialyCheckWindow::ShowList);
    BaseWindow::OnStart();
}

void DialyCheckWindow::OnClose(Ref<Node> button) {
    // The manager is shared and does not belong to this window, so the handler added in OnStart is
    // taken off here; otherwise a later update would call into a closed window.
    DialyCheckManager::Instance().OnDialyCheckUpdateDelegateEvent.Remove(this, &DialyCheckWindow::ShowList);
    BaseWindow::OnClose(button);
}

void DialyCheckWindow::ShowList() {
    // A tap on the cell itself goes straight to OnDoCheck and sets no flag, so a fresh list starts
    // with the single gift.
    _isDouble = false;
    curDialyCheckItem = nullptr;
    SetCaption(labCheckIn, "LABLE_292");
    SetCaption(labCheckInAD, "LABLE_293");
    int day = 0;
    // `day` is captured by reference and counts up with each cell, so the first entry of the list
    // reads 1, the second 2. Cells that are not due get no tap from here.
    const auto fill = [&](Node& cell, const Shared<DialyCheckVO>& entry) {
        DialyCheckItem& item = ui::At<DialyCheckItem>(cell);
        item.SetData(entry);
        ui::SetText(cell, "labDay", ++day);
        if (!item.IsDue()) return;
        ui::OnClick(cell, PayingTap({this, &DialyCheckWindow::OnDoCheck}));
        curDialyCheckItem = item;
    };
    RebuildRows(content, "DialyCheckItem", DialyCheckManager::Instance().dialyCheckList, fill);
    listScrollView->ResetPosition();
    ShowState();
}

void DialyCheckWindow::ShowState() {
    const DialyCheckManager& calendar = DialyCheckManager::Instance();
    labTip->SetText(TextOf(
        "DILAY_CHECKIN_TIP",
        {{"%month%", calendar.month}, {"%monthName%", MonthName(calendar.month)}, {"%totalDay%", calendar.totalDay}}));
    const bool isDue = static_cast<bool>(curDialyCheckItem);
    // Both arrays keep the order of liveSprites_ and liveCaptions_: 0 is the plain button, 1 the
    // advert one. A change of order in one place would swap their looks.
    const std::array buttons{btncheckIn, btncheckInAD};
    const std::array captions{labCheckIn, labCheckInAD};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetEnabled(isDue);
        ui::SetSprite(buttons[i], "Background", isDue ? liveSprites_.at(i) : "button_off");
        captions[i]->color = isDue ? liveCaptions_.at(i) : kSpentCaption;
    }
}

void DialyCheckWindow::OnCheckIn() { CheckIn(false); }

void DialyCheckWindow::OnADCheckIn() {
    // Without a due cell no advert is opened, as there would be nothing to double.
    if (curDialyCheckItem) AdsUtil::OpenRewardedAd({this, &DialyCheckWindow::OnAdvert});
}

void DialyCheckWindow::OnAdvert(AdsUtil::AdsEnum result) {
    // An advert that does not succeed sends nothing, not even a single check-in, so the gift can
    // still be taken.
    if (result == AdsUtil::AdsEnum::Success) CheckIn(true);
}

void DialyCheckWindow::CheckIn(bool isDouble) {
    // Checked again after the advert, since a calendar update may have run ShowList and emptied
    // the current cell in the meantime.
    if (!curDialyCheckItem) return;
    _isDouble = isDouble;
    OnDoCheck(curDialyCheckItem->Host());
}

void DialyCheckWindow::OnDoCheck(Ref<Node> go) {
    curDialyCheckItem = go->Get<DialyCheckItem>();
    SendDataToServer(NetWorkCMD::DIALY_CHECK_IN,
                     Make<CCMD61000>(curDialyCheckItem->dialyCheckVO->id, _isDouble ? "1" : "0"));
}

void DialyCheckWindow::OnCheckedIn(const BaseCommand& reply) {
    // The calendar that the reply brings has been drawn already; a reply without one still marks the cell.
    if (const Ref<DialyCheckItem> today = std::exchange(curDialyCheckItem, nullptr)) today->SetCheked();
    // The exchange above has emptied the current cell, so this turns both buttons off.
    ShowState();
    GetGoodsWin::ShowIfAny(reply.gotGoodsDic);
}

void DialyCheckWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listScrollView", listScrollView);
    field("content", content);
    field("labTip", labTip);
    field("labCheckIn", labCheckIn);
    field("labCheckInAD", labCheckInAD);
    field("btncheckIn", btncheckIn);
    field("btncheckInAD", btncheckInAD);
}

}  // namespace nightreap
