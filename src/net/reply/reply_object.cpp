/*
 * Reads single members of a JSON object as numbers, texts or lists of further objects. The scalar
 * readers go through `Value`, so a bad member surfaces as `UnreadableReply` under its top-level
 * key. `Object` hands on both the offset and the section, `Elements` only the section, so the
 * masked numbers of an element need `WithOwnOffset` first.
 */
#include "net/reply/reply_object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/constants.hpp"
#include "net/base_command.hpp"

namespace nightreap {

namespace {

/// Digits of any length, or a number with no fraction, as JSON writes a large one.
bool IsWholeNumber(const engine::Json& value) {
    const std::string text = engine::Trim(value.ToText());
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') || text.starts_with('+'));
    if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return true;
    const std::optional<double> number = engine::TryParseDouble(text);
    // "1e20" passes here and "1.5" does not. Infinity equals its own truncation, hence the test
    // for a finite number.
    return number && std::isfinite(*number) && std::trunc(*number) == *number;
}

}  // namespace

ReplyObject ReplyObject::WithOwnOffset() const {
    ReplyObject masked = *this;
    masked.offset_ = OptionalInt("randnum");
    return masked;
}

ReplyObject ReplyObject::Object(std::string_view key) const {
    ReplyObject member(json_[key]);
    member.offset_ = offset_;
    member.section_ = SectionOf(key);
    return member;
}

int ReplyObject::Int(std::string_view key) const { return Value(key, &BaseCommand::ReadInt); }

int64_t ReplyObject::Long(std::string_view key) const {
    return Value(key, [](const engine::Json& value) { return value.ToLong(); });
}

float ReplyObject::Float(std::string_view key) const { return Value(key, &BaseCommand::ReadFloat); }

// With an offset of 7, a sent 107 reads as 100. Without an offset, the number stays as sent.
int ReplyObject::Masked(std::string_view key) const { return engine::WrapSubtract(Int(key), offset_); }

float ReplyObject::Rate(std::string_view key) const { return static_cast<float>(Masked(key)) / DataTran::BASE_PER; }

std::string ReplyObject::Text(std::string_view key) const { return Value(key, &BaseCommand::ReadString); }

int ReplyObject::OptionalInt(std::string_view key, int absent) const { return Has(key) ? Int(key) : absent; }

int ReplyObject::IntWithin(std::string_view key, int lowest, int highest) const {
    return Value(key, [&](const engine::Json& value) {
        if (value.IsNull()) return 0;
        if (const std::optional<int> number = engine::TryParseInt(value.ToText())) {
            // With bounds of 1 and 1, a 1 stays 1, while 2 and -1 both become 0.
            return *number >= lowest && *number <= highest ? *number : 0;
        }
        // The text is no int here: "99999999999" is whole and so out of bounds, while "1.5" is
        // left to `ReadInt`.
        return IsWholeNumber(value) ? 0 : BaseCommand::ReadInt(value);
    });
}

std::string ReplyObject::OptionalText(std::string_view key) const { return Has(key) ? Text(key) : std::string(); }

std::vector<ReplyObject> ReplyObject::Elements(std::string_view key) const {
    std::vector<ReplyObject> elements;
    if (const engine::Json* array = json_.Find(key); array && array->IsArray()) {
        for (engine::Json& item : array->Items()) {
            elements.emplace_back(std::move(item));
            // The constructor leaves the section empty. Unset, a failure inside a "goods" element
            // would be blamed on its inner key instead of on "goods".
            elements.back().section_ = SectionOf(key);
        }
    }
    return elements;
}

}  // namespace nightreap
