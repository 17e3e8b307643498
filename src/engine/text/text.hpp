#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Lines end in LF or CR LF. A final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Join(std::span<const int> numbers, std::string_view separator);

/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Removes white space, the wide kinds included, from both ends.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Only the letters A to Z change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Bytes that are not UTF-8 decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The text with what a terminal or an editor would act on, or could not show, written out: line breaks and tabs as
/// \n, \r and \t; the other control characters, the marks that reorder text or break its lines, and every byte that is
/// not UTF-8 as \xNN.
std::string Printable(std::string_view text);

/// The length in UTF-16 units, which is how every limit in characters is counted.
int TextLength(std::string_view text);
/// The longest beginning that holds at most `limit` UTF-16 units and cuts no character.
std::string Truncate(std::string_view text, int limit);
/// Enough of a text from outside to see what it is, without a line of megabytes in the log: the text, or its
/// beginning of `limit` UTF-16 units and how many bytes it has in all.
constexpr int kLongestQuote = 1000;
std::string Quoted(std::string_view text, int limit = kLongestQuote);
/// The whole characters within `count` UTF-16 units from `start`; the range is clipped to the text.
std::string Substring(std::string_view text, int start, int count);

enum class HexCase { Lower, Upper };
std::string ToHex(std::string_view bytes, HexCase letters = HexCase::Lower);
/// Reads pairs of digits in either case and ignores an odd last character. Any other character gives nothing.
std::optional<std::string> FromHex(std::string_view digits);

}  // namespace engine
