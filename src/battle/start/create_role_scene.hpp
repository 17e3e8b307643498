#pragma once

#include "game/base/records/account_records.hpp"
#include "game/base/scene/game_scene.hpp"

namespace nightreap {

class CreateRoleWindow;

/// The room in which a new player picks one of two sleepers' pods and names who wakes from it.
class CreateRoleScene final : public GameScene {
public:
    void OnSceneLoaded() override;
    void Update() override;
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;

private:
    void OnOpenDoor();
    void CheckClick();
    void SelectObject(Ref<Node> object);
    void OnBeginCreateRole();
    void OnSendCreateRole(const BaseRoleVo& role);
    void OnCreateRoleCallBack(const BaseCommand& reply);
    static void OnLoginCallBack(const BaseCommand& reply);

    Ref<CreateRoleWindow> createRoleWindow;
    Ref<Node> door;
    /// The man's pod and the woman's.
    Ref<Node> sysshuigang;
    Ref<Node> sysshuigang2;
    Ref<Node> selObject;
    float startTime = 0;
    bool canSelRole = true;
    /// The first pod has been picked for the player.
    bool selDefault = false;
};

}  // namespace nightreap
