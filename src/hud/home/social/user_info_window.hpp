#pragma once

#include "hud/core/base_window.hpp"
#include "hud/items/profile/player_sheet.hpp"

namespace nightreap {

class PlayerInfoUI;
struct SCMD15606;

/// Another player's profile: what they wear, their attributes, and a button to ask for their friendship.
class UserInfoWindow final : public BaseWindow, private PlayerSheet {
public:
    /// Opens the profile of that player.
    static void Open(int playerId) { ShowWindow<UserInfoWindow>("UserInfoWindow")->uid = playerId; }

    void OnAwake() override;
    void OnStart() override;

    void ShowUserInfo(const Shared<PlayerBaseVo>& userInfo);
    void ApplyAddFriend();
    static void SelWeaponOnBody(const Shared<EquipVO>& item);
    static void ShowTips(const Shared<EquipVO>& item, int type);

    void Describe(engine::Fields& field) override;

    /// The player to show, set before the window starts.
    int uid = 0;

private:
    void OnRecord(const SCMD15606& reply);

    Ref<ui::Sprite> spVip;
    Ref<Node> PlayerMsg;
    Ref<Node> btnAddFriend;
    Ref<PlayerInfoUI> playerInfo;
};

}  // namespace nightreap
