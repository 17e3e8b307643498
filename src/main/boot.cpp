/*
 * Fills the HUD, battle kit and local server places with their real implementations, then loads
 * the scene "boot" on top of them.
 */
#include "main/boot.hpp"

#include "battle/real_battle_kit.hpp"
#include "engine/scene/levels.hpp"
#include "game/base/socket.hpp"
#include "hud/core/game_hud.hpp"
#include "localserver/local_manager.hpp"

namespace nightreap {

void Boot() {
    Socket<Hud>::Plug(Make<GameHud>());
    Socket<BattleKit>::Plug(Make<RealBattleKit>());
    LocalManager::Plug();
    engine::Levels::LoadNow("boot");
}

}  // namespace nightreap
