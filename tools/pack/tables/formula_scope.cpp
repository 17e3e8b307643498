/*
 * Turns a value with formulas into plain text, using the names of a chain of scopes.
 * ExpandFormulas cuts out each formula and passes it to ResultOf, which asks the scope for a lone
 * name and leaves the arithmetic to EvaluateFormula.
 */
#include "pack/tables/formula_scope.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/source/formula.hpp"

namespace pack {
namespace {

using engine::Error;

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

}  // namespace

const std::string& FormulaScope::ValueOf(std::string_view name) const {
    // The innermost scope is asked first, so a name there hides the same name further out.
    for (const FormulaScope* scope = this; scope; scope = scope->outer) {
        if (const auto value = scope->values.find(name); value != scope->values.end()) return value->second;
    }
    throw Error("\"{}\" is not defined", name);
}

std::string ResultOf(std::string_view formula, const FormulaScope& scope) {
    const std::string trimmed = engine::Trim(formula);
    // Without the number test, "12" would be looked up as a name. A lone name may hold any text,
    // while one inside a larger formula goes through ParseDouble below.
    if (std::ranges::all_of(trimmed, IsWordCharacter) && !engine::TryParseDouble(trimmed))
        return scope.ValueOf(trimmed);
    const auto variable = [&](std::string_view name) { return engine::ParseDouble(scope.ValueOf(name)); };
    const double result = EvaluateFormula(trimmed, variable);
    if (!std::isfinite(result)) throw Error("\"{}\" gives no number", trimmed);
    return engine::ToText(result);
}

std::string ExpandFormulas(std::string_view text, const FormulaScope& scope) {
    if (text.starts_with('=')) return ResultOf(text.substr(1), scope);
    std::string expanded;
    for (size_t start; (start = text.find("${")) != std::string_view::npos;) {
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw Error("a formula lacks its closing brace");
        expanded += text.substr(0, start);
        // The 2 skips "${"; the first "}" ends the formula, so a formula cannot contain one.
        expanded += ResultOf(text.substr(start + 2, end - start - 2), scope);
        text.remove_prefix(end + 1);
    }
    return expanded += text;
}

}  // namespace pack
