/*
 * Shows the old and the new level with the energy that belongs to each, along with a sound and a
 * light effect. Initialize creates the effect and OnShowAnimationEnd switches it on. ShowData
 * fills the labels first and then has OpenFunctionManager check for newly opened functions.
 */
#include "hud/items/rewards/player_level_up_win.hpp"

#include "battle/home/open_function_manager.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kLevelUpSound = 1162;

// The level needs a row in EquipManager's level table, since the energy is read straight from it.
// That goes for the old level as well as the new one.
void ShowLevel(ui::Label& levelLabel, ui::Label& energyLabel, int level) {
    levelLabel.SetText(fmt::format("Lv.{}", level));
    const Shared<PlayerLevelVO> row = EquipManager::Instance().GetPlayerLevelVO(level);
    energyLabel.SetText(TextOf("LEVELUP_WINDOW_ENERGY") + engine::ToText(row->energy));
}

}  // namespace

REGISTER_COMPONENT(PlayerLevelUpWin);

void PlayerLevelUpWin::Initialize() {
    SetCaptions(
        *this,
        {{"Anchor/title", "LABLE_224"}, {"Anchor/btnOK/Label", "LABLE_225"}, {"Anchor/msg/labMsg", "LABLE_226"}});
    jinxiangzi = AddUIEffect("uishengji2");
    ui::Place(jinxiangzi, 0, -40);
    PlaySound(kLevelUpSound, Host());
}

void PlayerLevelUpWin::ShowData(int OldLevel, int NewLevel, const std::string& /*Msg*/) {
    ShowLevel(*labOldLevel, *labOldEneger, OldLevel);
    ShowLevel(*labNewLevel, *labNewEneger, NewLevel);
    labMsg->SetText("");
    OpenFunctionManager::Instance().CheckNewFunctionOpen();
}

void PlayerLevelUpWin::OnShowAnimationEnd() {
    BaseWindow::OnShowAnimationEnd();
    // Waits for the end of the opening animation, so the burst is seen on the finished window.
    jinxiangzi->SetActive(true);
}

void PlayerLevelUpWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labOldLevel", labOldLevel);
    field("labNewLevel", labNewLevel);
    field("labOldEneger", labOldEneger);
    field("labNewEneger", labNewEneger);
    field("labMsg", labMsg);
}

}  // namespace nightreap
