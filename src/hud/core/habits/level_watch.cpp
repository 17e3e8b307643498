#include "hud/core/habits/level_watch.hpp"

#include "game/base/records/player_base_vo.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {

// Reads the player's level and tells the scene once about a rise.
int PlayerLevel() { return RoleManager::Instance().roleBaseInfo()->level; }

void ReportLevelUp(int& seenLevel) {
    const int level = PlayerLevel();
    // Going from 4 to 6 makes one call with 4 and 6, and seenLevel is already 6 when the scene
    // hears of it.
    if (seenLevel < level) CurrentScene()->OnPlayerLevelUp(std::exchange(seenLevel, level), level);
}

}  // namespace nightreap
