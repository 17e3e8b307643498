#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

// The shapes of the configuration tables. A look-up with `Get` gives an empty record for a key that is absent.

template <class Record>
using TableById = OrderedMap<int, Shared<Record>>;

template <class Record>
using TableByKey = OrderedMap<std::string, Shared<Record>>;

template <class Record>
using RecordList = std::vector<Shared<Record>>;

/// A table's composite key: `TableKey(1, 100, 5)` is "1_100_5".
template <class... Pieces>
std::string TableKey(int first, const Pieces&... pieces) {
    std::string key = std::to_string(first);
    ((key += fmt::format("_{}", pieces)), ...);
    return key;
}

}  // namespace nightreap
