#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/json.hpp"

namespace nightreap::localserver {

using engine::Json;

/// The member in which a masked record keeps the offset that was added to its numbers.
inline constexpr std::string_view RAND_NUM_NAME = "randnum";

/// A row of a table, or a table's single record. Copies are the same row: a change made through one shows in the
/// table and in every reply that lists it. Reading a member that the row lacks throws, as a damaged table when the row
/// was read from one.
class Row {
public:
    Row() : Row(Json::Untyped()) {}
    Row(std::initializer_list<Json::Member> members) : Row(Json::Object(members)) {}
    explicit Row(Json object);

    /// Marks a row read from a table's file, so that one that lacks a member that the game reads tells that file.
    void ReadFrom(std::string_view table) const { state_->table = table; }

    bool IsEmpty() const { return state_->object.Count() == 0; }
    bool Has(std::string_view name) const { return state_->object.Has(name); }
    /// The reference lasts until the row next changes.
    const Json& operator[](std::string_view name) const;
    int Int(std::string_view name) const;
    int64_t Long(std::string_view name) const;
    std::string Text(std::string_view name) const { return (*this)[name].ToText(); }
    int IntOrZero(std::string_view name) const { return Has(name) ? Int(name) : 0; }

    void Set(std::string_view name, Json value) const;
    /// Works on masked members too, since the offset stays in place.
    void Add(std::string_view name, int amount) const;
    void Subtract(std::string_view name, int amount) const;
    /// Sets every member that the other row has.
    void Assign(const Row& members) const;
    void Clear() const;

    /// A masked member without its offset.
    int Real(std::string_view name) const;
    void SetReal(std::string_view name, int value) const;
    /// Adds to a masked member as to a balance, up to the most that its stored value can hold.
    void GainReal(std::string_view name, int64_t amount) const;

    /// Remembered until the row changes, so that a save pass over a large bag writes few rows anew.
    const std::string& ToJson() const;
    /// How often the row has changed, so that one can tell whether it changed since.
    uint64_t Changes() const { return state_->changes; }
    /// For placing the row in a reply. Changes must go through the row.
    operator Json() const { return state_->object; }
    bool operator==(const Row& other) const { return state_ == other.state_; }

private:
    struct State {
        Json object;
        std::string text;
        std::string table;
        uint64_t changes = 0;
    };

    std::shared_ptr<State> state_;
};

}  // namespace nightreap::localserver
