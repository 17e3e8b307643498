#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

/// A save to start the game from: `StageSave({.level = 12, .gold = 5000, .items = {{40100, 3}}, .clearedUpTo = 104})`.
/// What is not given stays as a new role has it.
struct StagedSave {
    enum class Guide { NotBegun, TutorialDone, AllDone };
    static constexpr int kEveryMap = -1;

    struct Item {
        int goodsId = 0;
        int star = 1;
        int count = 1;
        /// Worn instead of lying in the backpack.
        bool equipped = false;
        int skillId = 0;
    };

    std::string name = "Tester";
    int sex = 1;
    /// The skills that unlock up to this level are given too, and the energy is full.
    int level = 1;
    std::optional<int> gold, cash, honour, energy, vip;
    /// The friendship points that draws spend.
    int friendship = 0;
    std::vector<Item> items;
    std::vector<int> skills;
    /// The campaign's maps up to this one, city by city, were won with three stars, which opens the next: `203`, or
    /// `kEveryMap`. None by default.
    int clearedUpTo = 0;
    /// They were won on every difficulty up to this one.
    int clearedDifficulty = 1;
    /// The save was made before these maps joined their cities, and has no rows of them.
    std::vector<int> laterMaps;
    /// Mail with these awards, such as "1|500" (gold), "40100|3|1" (id, star, count) or "" (none).
    std::vector<std::string> mailAwards;
    Guide guide = Guide::AllDone;
};

/// Writes the save into the test's data folder, using the shipped tables, and restarts the engine. Call it before the
/// game starts.
void StageSave(const StagedSave& save = {});

}  // namespace support
