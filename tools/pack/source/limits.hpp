#pragma once

#include <cstdint>

namespace pack {

/// The most copies that the ranges, repeats and loops of one source may make, nested ones together: many times what
/// the content needs, and few enough that the packer makes them in a moment and holds them with ease.
constexpr int64_t kMostCopies = 100'000;

/// The values that one source may hold, with its aliases spelt out: many times those of the largest source, and few
/// enough to be held with ease. Aliases of aliases multiply, and the copy kept of each anchor counts too.
constexpr int64_t kMostValues = 1'000'000;
/// The items of one list or map, or the rows of a CSV file: many times what the content needs, and few enough for
/// readers that look members up one by one.
constexpr int64_t kMostItems = 10'000;

}  // namespace pack
