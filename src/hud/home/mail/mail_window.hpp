#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The mailbox, with a tab for the friends' mail and one for the game's.
class MailWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> button) override;

    void SetNotice();
    void ShowFriendMailList();
    void ShowSysMailList();
    void AddMailItem(const MailVO& mailVO);
    void clearList();
    void OnShowMailDetail(Ref<Node> button);
    void OnGetAllGoods();

    void Describe(engine::Fields& field) override;

private:
    void ShowMails(int type);
    void OnMailTaken(const BaseCommand& reply);

    Ref<Node> btnXianShi;
    Ref<Node> btnRongYu;
    std::vector<Ref<Node>> tabsArr;
    Ref<Node> btnGetAllGoods;
    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    Ref<Node> emptyNote;
};

}  // namespace nightreap
