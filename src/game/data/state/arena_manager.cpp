/*
 * Sends the arena's two requests as bare command numbers and changes no field of the manager.
 */
#include "game/data/state/arena_manager.hpp"

#include "net/net_work_cmd.hpp"

namespace nightreap {

void ArenaManager::GetArenaRank() { SendDataToServer(NetWorkCMD::ARENA_GET_RANKINO); }

void ArenaManager::FreshChallengeList() { SendDataToServer(NetWorkCMD::ARENA_FREAH_LIST); }

}  // namespace nightreap
