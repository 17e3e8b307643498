#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

/// The names that a row's formulas see: its own, then those of the rows around it.
struct FormulaScope {
    const FormulaScope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    /// Throws when no scope has the name.
    const std::string& ValueOf(std::string_view name) const;
};

/// The result as text: a number, or the text of a name that holds one. Throws when the formula is wrong.
std::string ResultOf(std::string_view formula, const FormulaScope& scope);

/// What a value in a source stands for: "=formula" is evaluated, and so is each "${formula}" inside a text.
std::string ExpandFormulas(std::string_view text, const FormulaScope& scope);

}  // namespace pack
