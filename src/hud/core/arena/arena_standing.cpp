/*
 * Writes the player's arena standing to the record in memory and then to the local save. Rank and
 * score replace the old values, while honour is a gain: 100 with a gain of 20 becomes 120 in the
 * record.
 */
#include "hud/core/arena/arena_standing.hpp"

#include "engine/text/numbers.hpp"
#include "game/data/state/role_manager.hpp"
#include "localserver/local_manager.hpp"

namespace nightreap {

void SaveArenaStanding(int rank, int score, int honourGained) {
    RoleManager& roles = RoleManager::Instance();
    roles.ChangePlayer([&](PlayerBaseVo& player) {
        player.arena_rank = rank;
        player.arena_score = score;
        player.honour = engine::AddToBalance(player.honour, honourGained);
    });

    LocalManager& save = LocalManager::Instance();
    save.UpdatePlayer("arena_rank", std::to_string(rank));
    save.UpdatePlayer("arena_score", std::to_string(score));
    if (honourGained != 0) save.UpdatePlayer("honour", std::to_string(honourGained));
    // Raised last, so that listeners read the finished record.
    roles.OnMainRoleInfoUpdateDelegateEvent();
}

}  // namespace nightreap
