#include "net/reply/reply_object.hpp"

#include "engine/text/numbers.hpp"
#include "game/base/constants.hpp"
#include "net/base_command.hpp"

namespace nightreap {

ReplyObject ReplyObject::WithOwnOffset() const {
    ReplyObject masked = *this;
    masked.offset_ = OptionalInt("randnum");
    return masked;
}

ReplyObject ReplyObject::Object(std::string_view key) const {
    ReplyObject member(json_[key]);
    member.offset_ = offset_;
    return member;
}

int ReplyObject::Int(std::string_view key) const { return Value(key, &BaseCommand::ReadInt); }

int64_t ReplyObject::Long(std::string_view key) const {
    return Value(key, [](const engine::Json& value) { return value.ToLong(); });
}

float ReplyObject::Float(std::string_view key) const { return Value(key, &BaseCommand::ReadFloat); }

int ReplyObject::Masked(std::string_view key) const { return engine::WrapSubtract(Int(key), offset_); }

float ReplyObject::Rate(std::string_view key) const { return static_cast<float>(Masked(key)) / DataTran::BASE_PER; }

std::string ReplyObject::Text(std::string_view key) const { return BaseCommand::ReadString(json_[key]); }

int ReplyObject::OptionalInt(std::string_view key, int absent) const { return Has(key) ? Int(key) : absent; }

std::string ReplyObject::OptionalText(std::string_view key) const { return Has(key) ? Text(key) : std::string(); }

std::vector<ReplyObject> ReplyObject::Elements(std::string_view key) const {
    std::vector<ReplyObject> elements;
    if (const engine::Json* array = json_.Find(key); array && array->IsArray()) {
        for (engine::Json& item : array->Items()) elements.emplace_back(std::move(item));
    }
    return elements;
}

}  // namespace nightreap
