/*
 * Converts between numbers and text, and brings floating-point values into the 32-bit range. The
 * integer rounders end in `ToInt`, which holds the one range check. Parsing runs through
 * `TryParse`, which gives nothing on failure, and `Parse` turns that nothing into an error.
 */
#include "engine/text/numbers.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/error.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

constexpr int32_t kLowestInt = std::numeric_limits<int32_t>::min();
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kLongestQuote = 60;

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // `from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and so fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // Stopping before the end means trailing characters, as in "12abc"; a value out of range
    // arrives as a failure.
    if (failure != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text, std::string_view kind) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw Error("\"{}\" is not {}", Truncate(text, kLongestQuote), kind);
}

std::string Print(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Testing for zero first prints negative zero as "0" instead of "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

// Widening the divisor makes the division run in 64 bits. The lowest integer divided by -1 is
// 2147483648, which overflows 32 bits; here it is computed whole and the cast wraps it back to
// -2147483648.
int64_t CheckedDivisor(int32_t divisor) {
    if (divisor == 0) throw Error("Division by zero");
    return divisor;
}

}  // namespace

int32_t ToInt(double value) {
    // Casting a double that does not fit is undefined, so it is tested first. NaN fails both
    // comparisons. The upper bound is 2147483648 itself, excluded, so 2147483647.9 still fits and
    // drops to 2147483647.
    const bool fits = value > kLowestInt && value < -static_cast<double>(kLowestInt);
    return fits ? static_cast<int32_t>(value) : kLowestInt;
}

int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }
int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
float Round(float value) { return std::nearbyint(value); }

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode halves go to even: 0.125 with 2 decimals becomes 12.5, then 12,
    // then 0.12.
    return std::nearbyint(value * scale) / scale;
}

int32_t Divide(int32_t dividend, int32_t divisor) { return static_cast<int32_t>(dividend / CheckedDivisor(divisor)); }
int32_t Remainder(int32_t dividend, int32_t divisor) {
    return static_cast<int32_t>(dividend % CheckedDivisor(divisor));
}

std::optional<int32_t> TryParseInt(std::string_view text) { return TryParse<int32_t>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

int32_t ParseInt(std::string_view text) { return Parse<int32_t>(text, "a 32-bit integer"); }
int64_t ParseLong(std::string_view text) { return Parse<int64_t>(text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Parse<float>(text, "a number"); }
double ParseDouble(std::string_view text) { return Parse<double>(text, "a number"); }

std::string ToText(int32_t value) { return std::to_string(value); }
std::string ToText(int64_t value) { return std::to_string(value); }
std::string ToText(size_t value) { return std::to_string(value); }
// Widened to double, 0.35f is about 0.34999999404; seven digits round that back to "0.35".
std::string ToText(float value) { return Print(value, kFloatDigits); }
std::string ToText(double value) { return Print(value, kDoubleDigits); }

std::string ToFixed(double value, int decimals) {
    return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : ToText(value);
}

}  // namespace engine
