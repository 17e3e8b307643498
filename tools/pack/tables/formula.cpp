/*
 * Works out the formulas in table values and puts the results into their text. ExpandFormulas
 * finds the formulas of a value and hands each to EvaluateFormula, which looks a lone name up in
 * the scope and runs a Calculator over anything else. The Calculator builds no tree: its methods
 * call each other from the loosest operator to the tightest and eat the text from the front of one
 * shared view, so the order of their calls is the grammar.
 */
#include "pack/tables/formula.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace pack {
namespace {

using engine::Error;

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Operand reads at least one argument before it calls this, so `x` is never empty; min, max and
// pick count on that.
double Call(std::string_view function, const std::vector<double>& x) {
    if (function == "min") return std::ranges::min(x);
    if (function == "max") return std::ranges::max(x);
    if (function == "floor" && x.size() == 1) return std::floor(x[0]);
    if (function == "ceil" && x.size() == 1) return std::ceil(x[0]);
    if (function == "abs" && x.size() == 1) return std::abs(x[0]);
    if (function == "round" && x.size() == 1) return engine::Round(x[0]);
    // Rounds to a multiple of the second value: round(17, 5) takes 3.4 to 3 and gives 15.
    if (function == "round" && x.size() == 2) return engine::Round(x[0] / x[1]) * x[1];
    // Both choices are worked out by now, so an undefined name in the unused one still throws. An
    // infinity there is dropped: if(n == 0, 0, 10 / n) gives 0 when n is 0.
    if (function == "if" && x.size() == 3) return x[0] != 0 ? x[1] : x[2];
    if (function == "pick") {
        // Negated so that a NaN, which fails every comparison, is refused before the cast. x[0] is
        // the chooser, so choices count from 1: pick(2, 10, 20, 30) gives 20.
        if (!(x[0] >= 1 && x[0] < static_cast<double>(x.size()))) throw Error("pick has no choice {}", x[0]);
        return x[static_cast<size_t>(x[0])];
    }
    throw Error("no function {} takes {} values", function, x.size());
}

/// Works a formula out while reading it, one function for each level of precedence.
class Calculator {
public:
    Calculator(std::string_view formula, const FormulaScope& scope) : rest_(formula), scope_(scope) {}

    double Result() {
        const double result = Comparison();
        // Comparison takes one operator at most, so "1 < 2 < 3" ends here with "< 3" left over.
        if (!engine::IsBlank(rest_)) throw Error("\"{}\" was not expected", rest_);
        if (!std::isfinite(result)) throw Error("the result is no number");
        return result;
    }

private:
    double Comparison() {
        const double left = Sum();
        if (Take("==")) return left == Sum();
        if (Take("!=")) return left != Sum();
        // The longer signs go first: "<" would match the start of "<=" and leave "=" where a value
        // must stand.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return left;
    }

    double Sum() {
        // Adding up in a loop groups from the left: 10 - 4 - 3 is 3.
        for (double sum = Product();;) {
            if (Take("+")) {
                sum += Product();
            } else if (Take("-")) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        for (double product = Power();;) {
            if (Take("*")) {
                product *= Power();
            } else if (Take("/")) {
                product /= Power();
            } else if (Take("%")) {
                product = std::fmod(product, Power());
            } else {
                return product;
            }
        }
    }

    double Power() {
        // The minus takes in the whole power, so -2^2 is -4. The exponent is a Power too, which
        // allows 2^-1 and groups from the right: 2^3^2 is 2^9.
        if (Take("-")) return -Power();
        const double base = Operand();
        return Take("^") ? std::pow(base, Power()) : base;
    }

    double Operand() {
        if (Take("(")) return Closed(Comparison());
        const std::string_view word(rest_.begin(), std::ranges::find_if_not(rest_, IsWordCharacter));
        if (word.empty()) throw Error("a value is missing before \"{}\"", rest_);
        rest_.remove_prefix(word.size());
        if (std::isdigit(static_cast<unsigned char>(word.front()))) return engine::ParseDouble(word);
        if (!Take("(")) return engine::ParseDouble(scope_.ValueOf(word));

        std::vector<double> arguments{Comparison()};
        while (Take(",")) arguments.push_back(Comparison());
        return Closed(Call(word, arguments));
    }

    // The argument is evaluated before the body runs, so the inner expression has been eaten when
    // the parenthesis is looked for.
    double Closed(double value) {
        if (!Take(")")) throw Error("a closing parenthesis is missing");
        return value;
    }

    // Drops leading spaces even when the token is not there; Operand relies on this to find its
    // word at the very front.
    bool Take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string_view rest_;
    const FormulaScope& scope_;
};

}  // namespace

const std::string& FormulaScope::ValueOf(std::string_view name) const {
    for (const FormulaScope* scope = this; scope; scope = scope->outer) {
        if (const auto value = scope->values.find(name); value != scope->values.end()) return value->second;
    }
    throw Error("\"{}\" is not defined", name);
}

std::string EvaluateFormula(std::string_view formula, const FormulaScope& scope) {
    try {
        const std::string trimmed = engine::Trim(formula);
        // A lone name gives its text untouched and so may hold words; inside a larger formula it
        // must hold a number.
        const bool isName = std::ranges::all_of(trimmed, IsWordCharacter) && !engine::TryParseDouble(trimmed);
        return isName ? scope.ValueOf(trimmed) : engine::ToText(Calculator(trimmed, scope).Result());
    } catch (const Error& error) {
        throw Error("in the formula \"{}\": {}", formula, error.what());
    }
}

std::string ExpandFormulas(std::string_view text, const FormulaScope& scope) {
    if (text.starts_with('=')) return EvaluateFormula(text.substr(1), scope);
    std::string expanded;
    // Each pass cuts the text after the brace, so positions start again from 0. In "unit_${kind}"
    // the formula is "kind", and its value is not searched for further formulas.
    for (size_t start; (start = text.find("${")) != std::string_view::npos;) {
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw Error("a formula lacks its closing brace");
        expanded += text.substr(0, start);
        expanded += EvaluateFormula(text.substr(start + 2, end - start - 2), scope);
        text.remove_prefix(end + 1);
    }
    return expanded += text;
}

}  // namespace pack
