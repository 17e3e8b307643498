/*
 * Splits, trims, measures, cuts and escapes text held as UTF-8 bytes, and converts bytes to and
 * from hex. Whatever goes character by character calls `NextCharacter` with a running `place`
 * until the text ends; each call moves at least one byte, so these loops end on broken text too.
 * Changes of case work on single bytes and touch only ASCII letters, which leaves longer
 * characters whole.
 */
#include "engine/text/text.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
// From here on a character takes two UTF-16 units and four UTF-8 bytes.
constexpr char32_t kFirstPaired = 0x10000;

// The range from 0xD800 to 0xDFFF holds the halves of UTF-16 pairs, which are no characters by
// themselves.
bool IsCharacter(char32_t code) { return code <= kLastCharacter && (code < 0xD800 || code > 0xDFFF); }
int Utf16Units(char32_t character) { return character >= kFirstPaired ? 2 : 1; }

/// Decodes the character at `place` and steps over it. A bad sequence costs one byte.
char32_t NextCharacter(std::string_view text, size_t& place) {
    // `place` must lie inside the text. The unsigned type keeps bytes from 0x80 up from turning
    // negative in the comparisons.
    const auto lead = static_cast<unsigned char>(text[place++]);
    if (lead < 0x80) return lead;
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes from 0x80 to 0xBF only continue a sequence, and none starts with 0xF8 or more. `place`
    // is already past the lead, so the subtraction gives the bytes left after it.
    if (lead < 0xC0 || lead >= 0xF8 || following > text.size() - place) return kReplacement;

    // Keeps the lead's own bits: five, four or three of them for one, two or three following
    // bytes. For E2 82 AC that is 2, which grows to 0x82 and then to 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(place, following)) {
        // `place` stands just after the lead here, so the next call starts at the following byte
        // and loses no good character.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLowestCode[] = {0, 0x80, 0x800, kFirstPaired};
    // Refuses codes written with more bytes than they need: C0 80 would decode to 0, below the
    // 0x80 that a two-byte sequence starts from.
    if (code < kLowestCode[following] || !IsCharacter(code)) return kReplacement;
    place += following;
    return code;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= '\t' && c <= '\r') || c == ' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    digit = LowerLetter(digit);
    return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
}

/// The marks that set the direction of the text around them, and the separators that break a line without a line
/// break.
bool IsLayoutControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 and remove nothing, without end, so it leaves the
    // text in one piece. "a,,b" split at a comma gives "a", "" and "b".
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // `Split` returns at least one piece, so `back` is valid. "a\n" splits into "a" and "", and
    // the empty one goes; an empty text ends up with no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string Join(std::span<const int> numbers, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const int number : numbers) pieces.push_back(std::to_string(number));
    return Join(pieces, separator);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again: "aaa" with "aa" turned into "b" splits into "" and "a"
    // and joins to "ba". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = 0;
    for (size_t place = 0; place < text.size();) {
        const size_t start = place;
        if (IsWhiteSpace(NextCharacter(text, place))) continue;
        // `end` is 0 only until the first visible character, since any character ends at 1 or
        // later. Inner white space is kept because `end` jumps past it at the next visible one.
        if (end == 0) begin = start;
        end = place;
    }
    return std::string(text.substr(begin, end - begin));
}

bool IsBlank(std::string_view text) {
    for (size_t place = 0; place < text.size();) {
        if (!IsWhiteSpace(NextCharacter(text, place))) return false;
    }
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = LowerLetter(c);
    return lowered;
}

std::string ToUpper(std::string_view text) {
    std::string raised(text);
    for (char& c : raised) c = UpperLetter(c);
    return raised;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t place = 0; place < text.size();) characters += NextCharacter(text, place);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = kReplacement;
        // Each threshold passed adds a byte: 0x20AC passes two, so two bytes follow the lead.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPaired);
        // The lead takes the top bits and the loop below writes six at a time: 0x20AC gives E2,
        // then 82 and AC.
        text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

std::string Printable(std::string_view text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~'; };
    if (std::ranges::all_of(text, isPlain)) return std::string(text);

    std::string shown;
    for (size_t place = 0; place < text.size();) {
        const size_t begin = place;
        const char32_t code = NextCharacter(text, place);
        const std::string_view bytes = text.substr(begin, place - begin);
        // A U+FFFD that really stands in the text takes three bytes, while a bad byte decodes to
        // the same code from one.
        const bool isBroken = code == kReplacement && bytes.size() == 1;
        if (!isBroken && code >= ' ' && (code < 0x7F || code >= 0xA0) && !IsLayoutControl(code)) {
            shown += bytes;
        } else if (code == '\n' || code == '\r' || code == '\t') {
            shown += code == '\n' ? "\\n" : code == '\r' ? "\\r" : "\\t";
        } else {
            // Written byte by byte, so the mark U+200E shows as \xE2\x80\x8E.
            for (const char byte : bytes) shown += "\\x" + ToHex({&byte, 1}, HexCase::Upper);
        }
    }
    return shown;
}

int TextLength(std::string_view text) {
    int length = 0;
    for (size_t place = 0; place < text.size();) length += Utf16Units(NextCharacter(text, place));
    return length;
}

std::string Truncate(std::string_view text, int limit) { return Substring(text, 0, limit); }

std::string Quoted(std::string_view text, int limit) {
    std::string quote = Truncate(text, limit);
    // The size tells whether anything was cut; it counts bytes, unlike `limit`.
    if (quote.size() < text.size()) quote += "... (" + std::to_string(text.size()) + " bytes in all)";
    return quote;
}

std::string Substring(std::string_view text, int start, int count) {
    std::string part;
    int64_t unit = 0;
    for (size_t place = 0; place < text.size();) {
        const size_t begin = place;
        // Taken before `unit` moves on, so a two-unit character that straddles `start` is left
        // out, as is one that straddles the end. With a one-unit letter, a two-unit character and
        // another letter, start 1 and count 2 give the middle one; start 2 and count 2 give only
        // the last letter.
        const bool hasBegun = unit >= start;
        unit += Utf16Units(NextCharacter(text, place));
        // Added in 64 bits, so a large `start` and `count` cannot overflow.
        if (unit > int64_t{start} + count) break;
        if (hasBegun) part += text.substr(begin, place - begin);
    }
    return part;
}

std::string ToHex(std::string_view bytes, HexCase letters) {
    const char* alphabet = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits(bytes.size() * 2, '0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // `char` may be signed and the shift then fills with ones; the mask keeps the index from 0
        // to 15.
        digits[2 * i] = alphabet[bytes[i] >> 4 & 0xF];
        digits[2 * i + 1] = alphabet[bytes[i] & 0xF];
    }
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    std::string bytes(digits.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexValue(digits[2 * i]);
        const int low = HexValue(digits[2 * i + 1]);
        // One bad digit discards the whole result, not just its pair.
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<char>(high << 4 | low);
    }
    return bytes;
}

}  // namespace engine
