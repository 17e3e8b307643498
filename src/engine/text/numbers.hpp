#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Drops the fraction. NaN, the infinities and whatever else does not fit give the lowest integer.
int32_t ToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
/// Halves go to the even neighbour, here and in `Round`.
int32_t RoundToInt(double value);
float Round(float value);
double Round(double value, int decimals = 0);

/// Sums that wrap around instead of overflowing, as masked values need.
constexpr int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }
constexpr int32_t WrapSubtract(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} - b); }
constexpr int32_t WrapMultiply(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} * b); }

/// What a balance (money, honour, a count) holds after a reward: it stops at `most`, and a reward never takes it below
/// 0, nor lower than it was when it already stood below.
constexpr int32_t AddToBalance(int32_t held, int64_t amount, int32_t most = std::numeric_limits<int32_t>::max()) {
    return static_cast<int32_t>(
        std::clamp(int64_t{held} + amount, int64_t{std::min(held, 0)}, int64_t{std::max(held, most)}));
}

/// Whole-number division and remainder that throw on a zero divisor instead of ending the process.
int32_t Divide(int32_t dividend, int32_t divisor);
int32_t Remainder(int32_t dividend, int32_t divisor);

/// Decimal digits with one optional sign and blanks around them. Anything else, or out of range, gives nothing.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
/// Also takes a fraction, an exponent, "NaN" and "Infinity". The locale plays no part.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// As above, but a text that is no such number throws an error that quotes it.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

std::string ToText(int32_t value);
std::string ToText(int64_t value);
std::string ToText(size_t value);
/// At most 7 significant digits and no trailing zeros: "0.35", "12", "1E+07", "NaN", "-Infinity".
std::string ToText(float value);
/// The same with 15 significant digits.
std::string ToText(double value);
/// Exactly that many decimals: `ToFixed(1.5, 2)` is "1.50".
std::string ToFixed(double value, int decimals);

}  // namespace engine
