/*
 * Splits a string into characters, each with the colour in force where it stands. The parser walks
 * the decoded text once and keeps the open colours on a stack: an opening tag pushes, a closing
 * tag pops, and other characters take the top. Colours left open last to the end of the text.
 */
#include "engine/ui/text/markup.hpp"

#include "engine/text/text.hpp"

namespace engine::ui {
namespace {

constexpr std::u32string_view kClosingTag = U"[-]";
constexpr size_t kDigits = 6;
constexpr size_t kOpeningTagLength = kDigits + 2;

std::optional<Color> OpeningTagAt(std::u32string_view text) {
    if (text.size() < kOpeningTagLength || text.front() != '[' || text[kDigits + 1] != ']') return std::nullopt;
    const std::string digits = EncodeUtf8(text.substr(1, kDigits));
    // Six characters encode to six bytes only if all are ASCII, so wider digits are turned away
    // before the hex check.
    return digits.size() == kDigits && FromHex(digits) ? Color::Parse(digits) : std::nullopt;
}

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<MarkedCharacter> characters;
    std::vector<Color> open;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const std::optional<Color> color = OpeningTagAt(rest)) {
            open.push_back(*color);
            rest.remove_prefix(kOpeningTagLength);
        } else if (rest.starts_with(kClosingTag)) {
            // With nothing open, a closing tag changes no colour but is still swallowed.
            if (!open.empty()) open.pop_back();
            rest.remove_prefix(kClosingTag.size());
        } else {
            characters.push_back({rest.front(), open.empty() ? std::nullopt : std::optional(open.back())});
            rest.remove_prefix(1);
        }
    }
    return characters;
}

std::vector<MarkedCharacter> WithoutMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code});
    return characters;
}

}  // namespace engine::ui
