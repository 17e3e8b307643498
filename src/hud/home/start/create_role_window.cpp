/*
 * Lets the player choose a role, suggests a name and announces the creation through events that
 * other code carries out. OnSelRole must come first: it sets selBaseRole, which both buttons check
 * before they act. The first confirmation starts the opening effect and sends the role after a
 * delay, while later ones for the same role send it directly.
 */
#include "hud/home/start/create_role_window.hpp"

#include "engine/core/random.hpp"
#include "engine/text/text.hpp"
#include "game/base/records/find_record.hpp"
#include "game/data/local_data_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kRealm = 100;
constexpr int kCareer = 1;
constexpr float kDoorDelay = 0.1f;
constexpr float kPauseAfterEffect = 0.2f;

constexpr float kSlideSeconds = 0.35f;
constexpr float kBarStartY = -100;
constexpr float kAwayY = 300;
constexpr float kTitleY = -30;

}  // namespace

REGISTER_COMPONENT(CreateRoleWindow);

void CreateRoleWindow::Initialize() {
    SetCaptions(*this, {{"Anchor/offset/createRoleBtn/Label", "LABLE_95"}, {"Anchor/offset/Label", "LABLE_96"}});
    LocalDataManager::Instance().LoadTable("randname", allRolesName);
    ui::OnClick(autoRoleName, {this, &CreateRoleWindow::OnAutoRoleName});
    ui::OnClick(createRoleBtn, {this, &CreateRoleWindow::OnCreateRole});
    ui::Place(barPanle, 0, kBarStartY);
}

void CreateRoleWindow::OnStart() {
    BaseWindow::OnStart();
    After(kDoorDelay, &CreateRoleWindow::OnOpenDoor);
    // The title stays hidden until ShowBarPanle slides it in for the first chosen role.
    ui::Show(titleGo, false);
}

void CreateRoleWindow::OnSelRole(int sex) {
    // Any value other than GIRL counts as BOY, so the comparison and the name lookup below see one
    // of two values.
    if (sex != SexType::GIRL) sex = SexType::BOY;
    // Choosing the same role again keeps the name on display and does not replay the slide.
    if (selBaseRole && selBaseRole->Sex == sex) return;
    // Another role has its own opening effect to play, so the next confirmation takes the delayed
    // path again.
    isTryAgian = false;
    selBaseRole = BaseRoleVo{.Realm = kRealm, .Career = kCareer, .Sex = sex};
    // In this table Id holds the sex a name suits and not a unique key, so many records can match.
    rolesName = FindRecords(allRolesName, &RandNameVo::Id, sex);
    OnAutoRoleName();
    ShowBarPanle();
}

void CreateRoleWindow::OnAutoRoleName() {
    if (!selBaseRole) return AlertMessageTip(TextOf("PLEASE_SEL_ROLE"));
    roleName->SetText(rolesName.at(engine::Random::Range(0, static_cast<int>(rolesName.size())))->Names);
}

void CreateRoleWindow::ShowBarPanle() {
    EnableButtons(true);
    ui::MoveTo(barPanle, {}, kSlideSeconds);
    // The title is placed at 300 before each slide, so it comes down to -30 from the same height
    // even if it was already in view.
    ui::Place(titleGo, 0, kAwayY);
    ui::Show(titleGo);
    ui::MoveTo(titleGo, {0, kTitleY, 0}, kSlideSeconds);
}

void CreateRoleWindow::HideBarPanle() {
    // The buttons are disabled before the slide, so they do not react while the bar is on its way
    // out.
    EnableButtons(false);
    ui::MoveTo(barPanle, {0, -kAwayY, 0}, kSlideSeconds);
    ui::MoveTo(titleGo, {0, kAwayY, 0}, kSlideSeconds);
}

void CreateRoleWindow::EnableButtons(bool enabled) {
    autoRoleName->SetEnabled(enabled);
    createRoleBtn->SetEnabled(enabled);
}

void CreateRoleWindow::OnCreateRole() {
    if (!selBaseRole) return AlertMessageTip(TextOf("PLEASE_SEL_ROLE"));
    selBaseRole->Name = engine::Trim(roleName->text());
    if (isTryAgian) return SendCreateRole();
    OnBeginCreateRoleDelegateEvent();
    // Waits 3 + 0.2 = 3.2 seconds, so the request follows the effect after a short pause.
    After(beginEffectTime + kPauseAfterEffect, &CreateRoleWindow::SendCreateRole);
}

void CreateRoleWindow::SendCreateRole() {
    // Set before the event, so that a retry after a refusal skips the effect even if the answer
    // comes during the call.
    isTryAgian = true;
    OnCreateRoleDelegateEvent(*selBaseRole);
}

void CreateRoleWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("roleName", roleName);
    field("autoRoleName", autoRoleName);
    field("createRoleBtn", createRoleBtn);
    field("barPanle", barPanle);
    field("titleGo", titleGo);
}

}  // namespace nightreap
