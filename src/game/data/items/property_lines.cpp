/*
 * Reads stored property text into pairs and formats values as tooltip lines, which collect in the
 * builder in the order of the calls.
 */
#include "game/data/items/property_lines.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/items/equip_utils.hpp"

namespace nightreap {

std::vector<ItemProperty> ParseProperties(std::string_view text) {
    std::vector<ItemProperty> properties;
    for (const std::string& piece : engine::Split(text, ',')) {
        const auto halves = engine::Split(piece, '|');
        // "hp|10,x,crit|3|9" gives hp 10 and crit 3: "x" has no value, and whatever follows a
        // second bar is ignored.
        if (halves.size() < 2) continue;
        if (const auto value = engine::TryParseInt(halves[1])) properties.push_back({halves[0], *value});
    }
    return properties;
}

void PropertyLines::append(std::string_view name, int num, bool isPercent, std::string_view singal) {
    if (num > 0)
        builder += fmt::format("{} : {}{}\n", name, singal, EquipUtils::MakeEquipPropertyValue(num, isPercent));
}

void PropertyLines::appendBasic(std::string_view name, float min, float max, bool isPercent, std::string_view singal) {
    const int low = engine::FloorToInt(min);
    // Tested after rounding, so a lower bound of 0.9 writes no line, however high the upper bound
    // is.
    if (low <= 0) return;
    const std::string range = EquipUtils::MakeEquipBasicPropertyValue(low, engine::FloorToInt(max), isPercent);
    builder += fmt::format("{} : {}{}\n", name, singal, range);
}

}  // namespace nightreap
