#pragma once

#include <functional>
#include <string_view>

namespace pack {

/// Works out a sum such as "floor(level * 1.5) + (boss ? 10 : 0)". Throws an `engine::Error` when it is malformed.
double EvaluateFormula(std::string_view formula, const std::function<double(std::string_view name)>& variable);

}  // namespace pack
