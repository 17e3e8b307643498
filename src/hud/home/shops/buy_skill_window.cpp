/*
 * Sells the one skill held in skillVo, which must be set before OnStart reads it. The scene's AI
 * is halted from OnStart until OnClose, and the purchase counts as done only when the server's
 * reply reaches OnBought.
 */
#include "hud/home/shops/buy_skill_window.hpp"

#include "game/base/records/skill_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/skill_commands.hpp"

namespace nightreap {

REGISTER_COMPONENT(BuySkillWindow);

void BuySkillWindow::OnStart() {
    BaseWindow::OnStart();
    ui::OnClick(btnBuy, PayingTap({this, &BuySkillWindow::OnBuy}));
    labName->SetText(skillVo->NameID);
    labDesc->SetText(skillVo->GetDeatil(skillVo->levelVo()));
    skillIcon->SetTexture(ResourcesManager::Instance().LoadSkillIcon(skillVo->Icon));
    OnReply(NetWorkCMD::BUY_SKILL, &BuySkillWindow::OnBought);
    CurrentScene()->StoAllAI(true);
}

void BuySkillWindow::OnClose(Ref<Node> button) {
    // The scene may already be gone when the window closes, and then there is no AI to set going
    // again.
    if (const Shared<GameScene> scene = CurrentScene()) scene->StoAllAI(false);
    BaseWindow::OnClose(button);
}

void BuySkillWindow::OnBuy() { SendDataToServer(NetWorkCMD::BUY_SKILL, Make<CCMD15303>(skillVo->Id)); }

void BuySkillWindow::OnBought() {
    AlertMessageTip(TextOf("BUY_GOODS_SUCCESS"));
    // Whoever opened the window hears of the purchase before it closes.
    OnOKEvent();
    Close();
}

void BuySkillWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labName", labName);
    field("labDesc", labDesc);
    field("skillIcon", skillIcon);
    field("labMessge", labMessge);
    field("btnBuy", btnBuy);
}

}  // namespace nightreap
