/*
 * Requests another player's record by uid and shows it when the reply arrives. Open creates the
 * window and then sets uid, OnStart sends the request, and OnRecord passes the record on to
 * ShowUserInfo, which fills both the equipment view and the attribute sheet. The friendship button
 * needs just the uid, so it does not depend on the reply.
 */
#include "hud/home/social/user_info_window.hpp"

#include "game/base/records/player_base_vo.hpp"
#include "game/data/state/friend_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/profile/player_info_ui.hpp"
#include "hud/items/tips/weapon_tip.hpp"

namespace nightreap {

REGISTER_COMPONENT(UserInfoWindow);

void UserInfoWindow::OnAwake() {
    disableMainButton = true;
    SetCaptions(Host().At("Anchor_TOP/Right"), {{"msgBox/txtMgs", "LABLE_130"},
                                                {"msgBox/expPro/labShuLianDu", "LABLE_131"},
                                                {"msgBox/labName", "LABLE_132"},
                                                {"msgBox/labLevel", "LABLE_133"},
                                                {"Label", "LABLE_134"}});
    PlayerInfoUI::CaptionSlots(*PlayerMsg);
    SetCaption(btnAddFriend->At("Label"), "LABEL53");
    ui::OnClick(btnAddFriend, {this, &UserInfoWindow::ApplyAddFriend});
    BaseWindow::OnAwake();
}

// Reads uid, which Open assigns after ShowWindow has returned, so the request belongs here and not
// in OnAwake. The reply handler is registered before the request goes out.
void UserInfoWindow::OnStart() {
    OnReply(NetWorkCMD::GET_USER_INFO, &UserInfoWindow::OnRecord);
    SendDataToServer(NetWorkCMD::GET_USER_INFO, Make<CCMD15606>(uid));
    BaseWindow::OnStart();
    ShowOnTop();
    ui::BringForward(*this);
}

void UserInfoWindow::OnRecord(const SCMD15606& reply) {
    // A reply without a record leaves the window as it was.
    if (reply.userInfo) ShowUserInfo(reply.userInfo);
}

void UserInfoWindow::ShowUserInfo(const Shared<PlayerBaseVo>& userInfo) {
    // Reuses the component if the node already has one, so a second record refreshes the same view
    // instead of adding another.
    playerInfo = PlayerMsg->GetOrAdd<PlayerInfoUI>();
    playerInfo->playerBaseVo = userInfo;
    playerInfo->ReFreshData(userInfo);
    playerInfo->ShowPlayerEquip();
    ui::Show(spVip, userInfo->isVip());
    ShowSheet(*userInfo);
}

void UserInfoWindow::ApplyAddFriend() { FriendManager::Instance().ApplyAddFriend(uid); }

void UserInfoWindow::SelWeaponOnBody(const Shared<EquipVO>& item) { ShowTips(item, WeaponTip::TYPE_ONBODY); }

void UserInfoWindow::ShowTips(const Shared<EquipVO>& item, int type) { WeaponTip::OpenForeign(item, type); }

void UserInfoWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    DescribeSheet(field);
    field("spVip", spVip);
    field("PlayerMsg", PlayerMsg);
    field("btnAddFriend", btnAddFriend);
}

}  // namespace nightreap
