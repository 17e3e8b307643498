#include "net/secrets.hpp"

#include <algorithm>

#include "engine/text/text.hpp"

namespace nightreap {

namespace {

constexpr std::string_view kKeys[] = {"ssid", "session_id", "accountkey"};
constexpr std::string_view kMask = "***";
/// Shorter values, such as the usual "0", would match all over a message and hide nothing.
constexpr size_t kShortestSecret = 4;

/// The length of the key and what leads to its value, as in `ssid": "` or `ssid=`; 0 when the text starts with no key.
size_t LeadLength(std::string_view text) {
    const auto* key = std::ranges::find_if(kKeys, [&](std::string_view each) { return text.starts_with(each); });
    if (key == std::end(kKeys)) return 0;
    const size_t sign = text.find_first_not_of("\\\" \t\r\n", key->size());
    if (sign == text.npos || (text[sign] != ':' && text[sign] != '=')) return 0;
    const size_t value = std::min(text.find_first_not_of("\\ \t\r\n", sign + 1), text.size());
    return text.substr(value).starts_with('"') ? value + 1 : value;
}

size_t ValueLength(std::string_view text, bool quoted) {
    if (!quoted) return std::min(text.find_first_of(",}]& \t\r\n"), text.size());
    size_t length = 0;
    while (length < text.size() && text[length] != '"') length += text[length] == '\\' ? 2 : 1;
    return std::min(length, text.size());
}

}  // namespace

Secrets::Secrets(std::string_view text) {
    while (!text.empty()) {
        const size_t lead = LeadLength(text);
        masked_ += text.substr(0, std::max<size_t>(lead, 1));
        text.remove_prefix(std::max<size_t>(lead, 1));
        if (lead == 0) continue;

        const size_t length = ValueLength(text, masked_.back() == '"');
        if (length >= kShortestSecret) values_.emplace_back(text.substr(0, length));
        masked_ += kMask;
        text.remove_prefix(length);
    }
}

std::string Secrets::Mask(std::string other) const {
    for (const std::string& value : values_) other = engine::Replace(other, value, kMask);
    return other;
}

}  // namespace nightreap
