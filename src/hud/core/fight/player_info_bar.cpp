/*
 * Writes the name and avatar once at the start, and the health bar and its text on each step. A
 * record that is assigned after OnStart therefore brings only the health up to date.
 */
#include "hud/core/fight/player_info_bar.hpp"

#include "game/base/records/player_base_vo.hpp"
#include "hud/core/fight/health.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(PlayerInfoBar);

void PlayerInfoBar::OnStart() {
    GameBehaviour::OnStart();
    if (!playerVo) return;
    labName->SetText(playerVo->name);
    tetAvatar->SetSprite(playerVo->sex == SexType::BOY ? "avatar1" : "avatar2");
}

void PlayerInfoBar::EachStep() {
    if (!playerVo) return;
    HPBar->SetValue(HealthShare(*playerVo));
    labHp->SetText(HealthText(*playerVo));
}

void PlayerInfoBar::Describe(engine::Fields& field) {
    field("HPBar", HPBar);
    field("labHp", labHp);
    field("labName", labName);
    field("tetAvatar", tetAvatar);
}

}  // namespace nightreap
