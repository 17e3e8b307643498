#pragma once

namespace nightreap {

/// Writes what the game server says of the player into the record and the local save, and has the windows show it.
void SaveArenaStanding(int rank, int score, int honourGained = 0);

}  // namespace nightreap
