#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// One "key|value" pair of an item's property text.
struct ItemProperty {
    std::string key;
    int value = 0;
};

/// Reads "key|value,key|value". These texts also come from other players, so a malformed piece is skipped.
std::vector<ItemProperty> ParseProperties(std::string_view text);

/// Builds the "label : value" lines of a tooltip. A value of 0 or less writes no line.
class PropertyLines {
public:
    void append(std::string_view name, int num, bool isPercent = false, std::string_view singal = {});
    /// A line whose value has a plus sign.
    void appendPolishPro(std::string_view name, int num, bool isPercent = false) { append(name, num, isPercent, "+"); }
    /// A line with a range, each end rounded down.
    void appendBasic(std::string_view name, float min, float max, bool isPercent = false, std::string_view singal = {});

    std::string builder;
};

}  // namespace nightreap
