#pragma once

#include <cstdint>

namespace pack {

/// The most copies that the ranges, repeats and loops of one source may make, nested ones together: many times what
/// the content needs, and few enough that the packer makes them in a moment and holds them with ease.
constexpr int64_t kMostCopies = 100'000;

}  // namespace pack
