#pragma once

#include <optional>

#include "engine/data/json.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// A reply that the client cannot read, with the section of it that holds what it cannot take: its top-level key.
class UnreadableReply : public Error {
public:
    UnreadableReply(std::string section, std::string_view message)
        : Error("{}", message), section(std::move(section)) {}

    const std::string section;
};

/// One JSON object of a reply, read by the protocol's rules: a member that is asked for must be there, and null reads
/// as 0 or the empty text. Only the `Optional` readers and the lists allow an absent member.
class ReplyObject {
public:
    /// An object whose numbers are all plain.
    explicit ReplyObject(engine::Json json) : json_(std::move(json)) {}
    /// The same object, with the offset of its masked numbers taken from its "randnum".
    ReplyObject WithOwnOffset() const;

    const engine::Json& json() const { return json_; }
    bool Has(std::string_view key) const { return json_.Has(key); }
    /// Throws when the member is absent, for a list that must be there.
    void Require(std::string_view key) const { json_[key]; }
    /// A member object, which shares this one's offset.
    ReplyObject Object(std::string_view key) const;

    int Int(std::string_view key) const;
    /// For Unix times, which outgrow an int in 2038.
    int64_t Long(std::string_view key) const;
    float Float(std::string_view key) const;
    int Masked(std::string_view key) const;
    /// A masked number in ten-thousandths, as a fraction.
    float Rate(std::string_view key) const;
    std::string Text(std::string_view key) const;
    int OptionalInt(std::string_view key, int absent = 0) const;
    /// An integer kept only from `lowest` to `highest`: any other whole number, however large, reads as 0.
    int IntWithin(std::string_view key, int lowest, int highest) const;
    std::string OptionalText(std::string_view key) const;

    /// What `read(value)` makes of the member's value. A value that it cannot take throws `UnreadableReply`, naming
    /// the key.
    template <class Read>
    auto Value(std::string_view key, Read read) const {
        std::optional<engine::Json> value;
        try {
            value = json_[key];
            return read(*value);
        } catch (const Error& failure) {
            // An absent member names itself.
            throw UnreadableReply(SectionOf(key),
                                  value ? fmt::format("\"{}\": {}", key, failure.what()) : failure.what());
        }
    }

    /// The elements of an array; none when the member is absent or no array.
    std::vector<ReplyObject> Elements(std::string_view key) const;

    /// One record for each element, made by `read(element)`.
    template <class Read>
    auto List(std::string_view key, Read read) const {
        using Record = std::invoke_result_t<Read, const ReplyObject&>;
        std::vector<Shared<Record>> records;
        for (const ReplyObject& element : Elements(key)) records.push_back(Make<Record>(read(element)));
        return records;
    }

private:
    /// The section that holds `key`: this object's, or the key itself at the top.
    std::string SectionOf(std::string_view key) const { return section_.empty() ? std::string(key) : section_; }

    engine::Json json_;
    int offset_ = 0;
    std::string section_;
};

}  // namespace nightreap
