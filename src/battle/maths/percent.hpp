#pragma once

#include "engine/text/numbers.hpp"

namespace nightreap {

/// That many percent of a value, with the fraction dropped.
inline int PercentOf(float percent, int value) { return engine::ToInt(percent * static_cast<float>(value) * 0.01f); }

/// The same, with the product taken in whole numbers.
inline int PercentOf(int percent, int value) { return PercentOf(1.f, engine::WrapMultiply(percent, value)); }

}  // namespace nightreap
