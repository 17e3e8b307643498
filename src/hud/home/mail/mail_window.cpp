/*
 * Shows the mailbox one tab at a time, with a row for each mail of the tab's type in MailManager's
 * list. OnTabClick is the one path to a rebuild: it clears the rows, fills them through ShowMails,
 * scrolls back to the start and refreshes the notice marks. A tap on a row opens that mail's
 * detail window. A reply to MAIL_GET_GOODS goes through the same path again before the goods are
 * shown.
 */
#include "hud/home/mail/mail_window.hpp"

#include "game/base/records/social_records.hpp"
#include "game/data/state/mail_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/notice_item.hpp"
#include "hud/home/mail/mail_detail_window.hpp"
#include "hud/items/rewards/get_goods_win.hpp"

namespace nightreap {

namespace {

constexpr int kEveryMail = -1;

}  // namespace

REGISTER_COMPONENT(MailWindow);

void MailWindow::OnAwake() {
    InitTab(tabsArr);
    SetCaptions(*this, {{"Anchor_top/title/Label", "LABLE_148"}, {"Anchor/btnGetAll/Label", "LABLE_153"}});
    SetTabCaption(btnXianShi, "LABLE_150");
    SetTabCaption(btnRongYu, "LABLE_151");
    BaseWindow::OnAwake();
}

void MailWindow::OnStart() {
    ui::OnClick(btnGetAllGoods, PayingTap({this, &MailWindow::OnGetAllGoods}));
    OnReply(NetWorkCMD::MAIL_GET_GOODS, &MailWindow::OnMailTaken);
    OnTabClick(btnXianShi);
    BaseWindow::OnStart();
}

void MailWindow::SetNotice() {
    NoticeManager& notices = NoticeManager::Instance();
    notices.CheckMailNotice();
    ui::At<NoticeItem>(btnXianShi).SetIsNotice(notices.MAIL_NOTICE1);
    ui::At<NoticeItem>(btnRongYu).SetIsNotice(notices.MAIL_NOTICE2);
}

void MailWindow::OnTabClick(Ref<Node> button) {
    // When SwitchTab turns the button down, the list, its scroll position and the marks all stay
    // as they are.
    if (!SwitchTab(button)) return;
    clearList();
    if (button == btnXianShi) ShowFriendMailList();
    if (button == btnRongYu) ShowSysMailList();
    listView->ResetPosition();
    SetNotice();
}

void MailWindow::ShowFriendMailList() { ShowMails(MailType::FRIEND); }

void MailWindow::ShowSysMailList() { ShowMails(MailType::SYSTEM); }

void MailWindow::ShowMails(int type) {
    for (const auto& [id, mail] : MailManager::Instance().mailList) {
        if (mail->type == type) AddMailItem(*mail);
    }
    LayOutRows(listContent);
    // Counted after the rows are added, so the note shows up when no mail had the tab's type.
    ui::Show(emptyNote, listContent->ChildCount() == 0);
}

void MailWindow::AddMailItem(const MailVO& mailVO) {
    Node& row = AddRow(listContent, "MailItem", {this, &MailWindow::OnShowMailDetail});
    // The row carries its mail's id as its name, and OnShowMailDetail reads it back with IdInName.
    row.name = engine::ToText(mailVO.id);
    ui::SetText(row, "labTitle", mailVO.title);
}

void MailWindow::clearList() { ClearRows(listContent); }

void MailWindow::OnShowMailDetail(Ref<Node> button) {
    // The mail is looked up afresh at the tap; an id that is no longer in the list opens nothing.
    if (const Shared<MailVO> mail = MailManager::Instance().mailList.Get(IdInName(button))) {
        ShowWindow<MailDetailWindow>("MailDetailWindow")->OnShowMailDetail(mail);
    }
}

void MailWindow::OnGetAllGoods() { SendDataToServer(NetWorkCMD::MAIL_GET_GOODS, Make<CCMD61001>(kEveryMail)); }

void MailWindow::OnMailTaken(const BaseCommand& reply) {
    // Emptying curSelTab while handing on its old value makes the same tab count as a new choice.
    // With the old value left in place, SwitchTab could refuse it and the list would stay out of
    // date.
    OnTabClick(std::exchange(curSelTab, nullptr));
    GetGoodsWin::ShowIfAny(reply.gotGoodsDic);
}

void MailWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnXianShi", btnXianShi);
    field("btnRongYu", btnRongYu);
    field("tabsArr", tabsArr);
    field("btnGetAllGoods", btnGetAllGoods);
    field("listView", listView);
    field("listContent", listContent);
    field("emptyNote", emptyNote);
}

}  // namespace nightreap
