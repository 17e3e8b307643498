#pragma once

#include "net/commands/scene_commands.hpp"

namespace nightreap::localserver {

/// Any difficulty other than 2 and 3 counts as the first.
template <class T>
T ByDifficulty(int difficulty, T first, T second, T third) {
    if (difficulty == 3) return third;
    return difficulty == 2 ? second : first;
}

/// The key of the text that refuses a fight there, as the city's list would not start it; empty when it is open. It
/// reads the rows as the last map view left them.
std::string_view WhyClosed(int cityId, int mapId, int difficulty);

/// Records a won fight on its map and opens what follows: the next map, difficulty or city. Answers whether the fight
/// leaves its city complete with another one behind it. Throws, changing nothing, for a map that the player lacks.
bool RecordClear(const CCMD15305& result);

}  // namespace nightreap::localserver
