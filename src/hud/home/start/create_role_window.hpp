#pragma once

#include "game/base/records/account_records.hpp"
#include "game/base/records/role_records.hpp"
#include "game/data/table.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

using BeginCreateRoleDelegateEvent = Event<>;
using CreateRoleDelegateEvent = Event<const BaseRoleVo&>;

/// Holds one of the roles to choose from.
struct BaseRoleItem {
    Shared<nightreap::BaseRoleVo> BaseRoleVo;
};

/// The form of the role room: it suggests a name for the chosen sleeper and has the scene create the role.
class CreateRoleWindow final : public BaseWindow {
public:
    /// The seconds that a pod takes to open.
    static constexpr float beginEffectTime = 3;

    void Initialize() override;
    void OnStart() override;

    /// A pod was chosen.
    void OnSelRole(int sex);
    void ShowBarPanle();
    void HideBarPanle();
    void DoFadeCamera() const { OnFadeCameraDelegateEvent(); }

    void Describe(engine::Fields& field) override;

    BeginCreateRoleDelegateEvent OnOpenDoorDelegateEvent;
    /// The player has confirmed for the first time; the request follows when the pod is open.
    BeginCreateRoleDelegateEvent OnBeginCreateRoleDelegateEvent;
    CreateRoleDelegateEvent OnCreateRoleDelegateEvent;
    DelegateEvent OnFadeCameraDelegateEvent;

private:
    void OnOpenDoor() { OnOpenDoorDelegateEvent(); }
    void OnAutoRoleName();
    void OnCreateRole();
    void SendCreateRole();
    void EnableButtons(bool enabled);

    Ref<ui::Label> roleName;
    Ref<ui::Button> autoRoleName;
    Ref<ui::Button> createRoleBtn;
    Ref<Node> barPanle;
    Ref<Node> titleGo;

    RecordList<RandNameVo> allRolesName;
    /// Those that suit the chosen role.
    RecordList<RandNameVo> rolesName;
    std::optional<BaseRoleVo> selBaseRole;
    /// The creation has been asked for before, and was refused.
    bool isTryAgian = false;
};

}  // namespace nightreap
