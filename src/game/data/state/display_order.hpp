#pragma once

#include <algorithm>
#include <compare>

#include "engine/vocabulary.hpp"

namespace nightreap {

/// A three-way comparison as -1, 0 or 1.
inline int SignOf(std::strong_ordering order) { return std::is_gt(order) - std::is_lt(order); }

/// Sorts records by a comparison that is negative when its first record is shown first. Equal ones keep their order.
template <class Record, class Compare>
void SortForDisplay(std::vector<Shared<Record>>& records, Compare compare) {
    std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

/// The same for a map whose key is that member of its records.
template <class Record, class Compare, class KeyMember>
void SortForDisplay(OrderedMap<int, Shared<Record>>& map, Compare compare, KeyMember key) {
    auto records = map.Values();
    SortForDisplay(records, compare);
    map.Clear();
    for (const auto& record : records) map.Set((*record).*key, record);
}

}  // namespace nightreap
