/*
 * Works out a formula in one pass, with no tree in between: each parsing method reads its part off
 * the front of rest_ and returns its value. Control falls from Choice through the tighter levels
 * to Operand, and comes back up through Nested for whatever stands inside. Since reading and
 * computing are one, everything written is evaluated, and an unknown variable or a bad call fails
 * even in a branch that is not chosen. Names go to the caller's `variable`, and function calls to
 * CallFunction.
 */
#include "pack/source/formula.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/error.hpp"

namespace pack {
namespace {

double Noise(double seed) {
    // Seeds are told apart to a thousandth: 1.0001 and 1.0004 give the same value. The + 1 keeps
    // seed 0 from giving 0, which the steps below would leave at 0.
    uint64_t bits = static_cast<uint64_t>(std::llround(seed * 1000) + 1) * 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 53 bits fill a double exactly, which gives 0 up to just below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

double CallFunction(std::string_view name, const std::vector<double>& arguments) {
    constexpr double kRadiansADegree = std::numbers::pi / 180;
    // Needs at least one argument, which Named sees to. With one, x and y are the same.
    const double x = arguments.front(), y = arguments.back();
    if (name == "min") return std::ranges::min(arguments);
    if (name == "max") return std::ranges::max(arguments);
    if (name == "if" && arguments.size() == 3) return x != 0 ? arguments[1] : y;
    if (name == "pick") {
        // Choices count from 1, as the number itself sits at 0: pick(2, 5, 7) gives 7. A fraction
        // is cut off, so 1.9 picks the first, and the negated test refuses NaN too.
        if (!(x >= 1 && x < static_cast<double>(arguments.size()))) throw engine::Error("pick has no choice {}", x);
        return arguments[static_cast<size_t>(x)];
    }
    if (arguments.size() == 1) {
        if (name == "floor") return std::floor(x);
        if (name == "ceil") return std::ceil(x);
        // Halves go to the even neighbour in the default rounding mode: round(2.5) is 2.
        if (name == "round") return std::nearbyint(x);
        if (name == "abs") return std::abs(x);
        if (name == "sqrt") return std::sqrt(x);
        if (name == "sin") return std::sin(x * kRadiansADegree);
        if (name == "cos") return std::cos(x * kRadiansADegree);
        if (name == "noise") return Noise(x);
    } else if (arguments.size() == 2) {
        // Rounds to a multiple of y: round(8, 5) takes 1.6 to 2 and gives 10.
        if (name == "round") return std::nearbyint(x / y) * y;
        if (name == "pow") return std::pow(x, y);
        if (name == "atan2") return std::atan2(x, y) / kRadiansADegree;
    }
    throw engine::Error("there is no function {} of {} values", name, arguments.size());
}

/// How deep brackets, signs, powers and choices may nest: many times what a sum needs, and shallow enough for the
/// parser, which calls itself for each.
constexpr int kDeepestSum = 100;

/// One function a level of precedence, the loosest first.
class Parser {
public:
    Parser(std::string_view formula, const std::function<double(std::string_view)>& variable)
        : formula_(formula), rest_(formula), variable_(variable) {}

    double Whole() {
        const double value = Choice();
        SkipBlanks();
        // Without this, "2 3" would pass as 2.
        if (!rest_.empty()) Fail();
        return value;
    }

private:
    double Choice() {
        const double condition = Logic();
        if (!Take("?")) return condition;
        const double yes = Nested(&Parser::Choice);
        Expect(":");
        // Reading a whole choice here lets them chain, as in "a ? 1 : b ? 2 : 3".
        const double no = Nested(&Parser::Choice);
        return condition != 0 ? yes : no;
    }

    double Logic() {
        // The call stands left of the || in the loop, as a short circuit would leave its text
        // unread. A lone value passes unchanged, but "5 || 0" gives 1.
        double value = Both();
        while (Take("||")) value = Both() != 0 || value != 0;
        return value;
    }

    double Both() {
        double value = Comparison();
        while (Take("&&")) value = Comparison() != 0 && value != 0;
        return value;
    }

    double Comparison() {
        const double left = Sum();
        if (Take("==")) return left == Sum();
        if (Take("!=")) return left != Sum();
        // The two-character signs come before "<" and ">", which would otherwise take their first
        // half and leave "=" behind.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        // Only one comparison is read, so "1 < 2 < 3" is refused at the second sign.
        return left;
    }

    double Sum() {
        // Looping rather than recursing groups from the left: 10 - 3 - 2 is 5.
        for (double value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Power();;) {
            if (Take("*")) {
                value *= Power();
            } else if (Take("/")) {
                value /= Power();
            } else if (Take("%")) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Power());
            } else {
                return value;
            }
        }
    }

    double Power() {
        // The sign applies after the power, so -2^2 is -4. Powers group from the right: 2^3^2 is
        // 2^9 = 512.
        if (Take("-")) return -Nested(&Parser::Power);
        if (Take("!")) return Nested(&Parser::Power) == 0;
        const double base = Operand();
        return Take("^") ? std::pow(base, Nested(&Parser::Power)) : base;
    }

    double Operand() {
        if (Take("(")) {
            const double value = Nested(&Parser::Choice);
            Expect(")");
            return value;
        }
        // The $ is optional. Take skips blanks even when it finds none, so the next character is
        // the operand's own.
        Take("$");
        return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front())) ? Named() : Literal();
    }

    double Literal() {
        double value = 0;
        // Reads as much as forms a number and leaves the rest; a number out of range fails as
        // well.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double Named() {
        size_t length = 0;
        const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        while (length < rest_.size() && inName(rest_[length])) ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        if (!Take("(")) return variable_(name);

        std::vector<double> arguments;
        do {
            arguments.push_back(Nested(&Parser::Choice));
        } while (Take(","));
        Expect(")");
        return CallFunction(name, arguments);
    }

    /// Each bracket, sign, power and choice within another goes one level deeper.
    double Nested(double (Parser::*level)()) {
        // Every way back up the levels passes through here, so this bounds the parser's recursion.
        if (depth_ == kDeepestSum)
            throw engine::Error("the sum nests brackets, signs, powers and choices more than {} deep", kDeepestSum);
        ++depth_;
        const double value = (this->*level)();
        --depth_;
        return value;
    }

    // Only spaces count as blanks; a tab or a line break is refused as unreadable.
    void SkipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    bool Take(std::string_view token) {
        SkipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail();
    }

    [[noreturn]] void Fail() const { throw engine::Error("cannot read the sum \"{}\" at \"{}\"", formula_, rest_); }

    std::string_view formula_, rest_;
    // Refers to the caller's function, so a parser must not outlive the call that made it.
    const std::function<double(std::string_view)>& variable_;
    int depth_ = 0;
};

}  // namespace

double EvaluateFormula(std::string_view formula, const std::function<double(std::string_view name)>& variable) {
    return Parser(formula, variable).Whole();
}

}  // namespace pack
