/*
 * Sends the strengthening request and stages its result. A reply locks both buttons and shows the
 * effect of a success or a failure; after a pause ShowTipInfo plays the sound, redraws the item,
 * pops the changed values and unlocks the buttons. The outcome waits in isSuccess in between. The
 * item in vo comes from ShowEquipInfo, which the opener has to call before a button is pressed.
 * Coming to the front and using goods also redraw the window.
 */
#include "hud/items/upgrades/strengthen_window.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/hubs.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/upgrades/workbench.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

// The request carries one of these two modes, chosen by which button was pressed.
constexpr int kOneLevel = 0;
constexpr int kToPlayerLevel = 1;
/// The effect plays for this long before the new values show.
constexpr float kSuspenseSeconds = 1.5f;
constexpr int kSuccessSound = 1139;
constexpr int kFailureSound = 1140;
constexpr int kBagStartForMaterials = 2;

}  // namespace

REGISTER_COMPONENT(StrengthenWindow);

void StrengthenWindow::Initialize() {
    SetCaption(btnStreng1->At("Label"), "LABLE_98");
    SetCaption(btnStreng2->At("Label"), "UPGREADE_ONE_KEY");
    SetCaption(btnGetMaterial->At("Label"), "GET_MATERIAL");
    SetCaptions(*this, {{"Anchor/txtTitle", "LABLE_99"},
                        {"Anchor/bg/leftBg/Label", "LABLE_101"},
                        {"Anchor/bg/rightBg/Label", "LABLE_102"}});
    SetEeffctRenderQueue(*qinahuacg_cg->Parent());
    // Effects, property rows and stars all start hidden; ShowEquipInfo turns on those that the
    // item needs.
    HideEffects();
    for (const Ref<Node>& row : StrenProArr) ui::Show(row, false);
    ShowStars(starArr, 0);

    for (const Ref<Node>& button : {btnStreng1, btnStreng2})
        ui::OnClick(button, PayingTap({this, &StrengthenWindow::OnClickHandler}));
    ui::OnClick(btnGetMaterial, {this, &StrengthenWindow::OnGetMaterial});
    // Paired with RunShowWin in CloseHandler, which the close event on the next line calls.
    // Removing one of the two would leave the other without its counterpart.
    DelegateBagWindow::Instance().RunHideWin();
    OnCloseEvent.Add(this, &StrengthenWindow::CloseHandler);
    OnReply(NetWorkCMD::GOODS_STREN, &StrengthenWindow::OnStrenBack);
    OnReply(NetWorkCMD::USE_DAOJU, &StrengthenWindow::Refresh);
}

void StrengthenWindow::OnStart() {
    TakeFullScreen(Host());
    ui::Show(btnGetMaterial, fromType != 0);
    BaseWindow::OnStart();
    ShowOnTop();
}

void StrengthenWindow::OnFront() {
    BaseWindow::OnFront();
    Refresh();
}

void StrengthenWindow::Refresh() {
    // The window can come to the front before it has been given an item; there is nothing to draw
    // then.
    if (vo) ShowEquipInfo(vo);
}

void StrengthenWindow::OnClickHandler(Ref<Node> button) {
    SendDataToServer(NetWorkCMD::GOODS_STREN,
                     Make<CCMD15062>(vo->id, button == btnStreng1 ? kOneLevel : kToPlayerLevel));
    HideEffects();
}

void StrengthenWindow::OnStrenBack(const SCMD15062& reply) {
    EnableButtons(false);
    isSuccess = reply.result != 0;
    ui::Show(isSuccess ? qinahuacg_cg : qinahuacg_sb);
    // Drops a tip still waiting from an earlier reply, so that two replies within the pause lead
    // to one tip, with the latest outcome.
    Cancel(&StrengthenWindow::ShowTipInfo);
    After(kSuspenseSeconds, &StrengthenWindow::ShowTipInfo);
}

void StrengthenWindow::ShowTipInfo() {
    PlaySound(isSuccess ? kSuccessSound : kFailureSound, Host());
    // Must come before ShowChangeValue: the redraw compares the new values with the last ones
    // shown and so fills the list that the pops are taken from. If no value has changed, nothing
    // pops.
    Refresh();
    AlertMessageTip(TextOf(isSuccess ? "strength_succes" : "strength_failed"));
    ShowChangeValue();
    EnableButtons(true);
    // Left on, an effect would play again whenever the window comes back to the front.
    HideEffects();
}

void StrengthenWindow::HideEffects() {
    ui::Show(qinahuacg_cg, false);
    ui::Show(qinahuacg_sb, false);
}

void StrengthenWindow::EnableButtons(bool enabled) {
    for (const Ref<Node>& button : {btnStreng1, btnStreng2}) ui::At<ui::Button>(button).SetEnabled(enabled);
}

void StrengthenWindow::OnGetMaterial() {
    // There may be no home scene at the moment, and the button then does nothing.
    if (const Shared<HomeScene> home = HomeScene::Current()) home->OnShowBagBgWindow(kBagStartForMaterials);
}

void StrengthenWindow::CloseHandler() { DelegateBagWindow::Instance().RunShowWin(); }

void StrengthenWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("txtTitle", txtTitle);
    field("labUGold1", labUGold1);
    field("labCash", labCash);
    field("btnStreng1", btnStreng1);
    field("btnStreng2", btnStreng2);
    field("btnGetMaterial", btnGetMaterial);
    field("icon", icon);
    field("materials1", materials1);
    field("materials2", materials2);
    field("materials3", materials3);
    field("txtmaterialsNum1", txtmaterialsNum1);
    field("txtmaterialsNum2", txtmaterialsNum2);
    field("txtmaterialsNum3", txtmaterialsNum3);
    field("StrenProArr", StrenProArr);
    field("starArr", starArr);
    field("qinahuacg_cg", qinahuacg_cg);
    field("qinahuacg_sb", qinahuacg_sb);
}

}  // namespace nightreap
