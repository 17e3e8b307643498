#pragma once

#include "game/base/records/drop_records.hpp"

namespace nightreap {

/// Rolls on the drop tables. The operations that take a table's id give none when there is no such table, and throw
/// when it has too few items to draw from. The last candidate of a draw is taken only when it is the only one.
struct DropUtils {
    /// The item with that id, without a roll.
    static Shared<ItemVO> DropItem(const Shared<DropVO>& drop, int id);
    /// Rolls whether anything drops, and then what.
    static Shared<ItemVO> DropItem(const Shared<DropVO>& drop);

    /// A copy with one random item of an id up to `middle` and `size` different ones above it.
    static Shared<DropVO> GetDropVO(int id, int middle, int size = 2);
    static std::vector<int> getDids(const DropVO& dropvo, int middle, int size);
    /// A copy with three different random items.
    static Shared<DropVO> GetDropVO(int id);
    static std::vector<int> getDids(const DropVO& dropvo);
    /// A copy with the items of those ids.
    static Shared<DropVO> GetDropVO(int id, const std::vector<std::string>& ids);

    /// One of the first `size` - 1 groups of eight items, as copies, with the winner (if any) marked `isdrop`.
    static Shared<DropVO> GetRotaryVO(int id, int size);
};

}  // namespace nightreap
