/*
 * Wraps one shared JSON object, so the methods are const yet change what every copy of the row
 * sees. Reads go through `operator[]`, which throws on a missing member; changes to members end in
 * `Set` or `Clear`, which drop the remembered text and raise the change count. The masked methods
 * take the offset from the row's own `randnum`.
 */
#include "localserver/tables/row.hpp"

#include <limits>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "localserver/tables/table_store.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {

Row::Row(Json object) : state_(std::make_shared<State>(State{std::move(object), {}, {}})) {}

const Json& Row::operator[](std::string_view name) const {
    const Json* member = state_->object.Find(name);
    if (member) return *member;
    if (!state_->table.empty()) {
        throw TableStore::Instance().Unusable(state_->table, fmt::format("a record has no member \"{}\"", name));
    }
    throw engine::Error("A saved record has no member \"{}\"", name);
}

int Row::Int(std::string_view name) const { return intval((*this)[name]); }

int64_t Row::Long(std::string_view name) const {
    const Json& member = (*this)[name];
    return empty(member) ? 0 : member.ToLong();
}

void Row::Set(std::string_view name, Json value) const {
    state_->object.Set(name, std::move(value));
    state_->text.clear();
    ++state_->changes;
}

void Row::Add(std::string_view name, int amount) const { Set(name, engine::WrapAdd(Int(name), amount)); }

void Row::Subtract(std::string_view name, int amount) const { Set(name, engine::WrapSubtract(Int(name), amount)); }

void Row::Assign(const Row& members) const {
    for (const auto& [name, value] : members.state_->object.Members()) Set(name, value);
}

void Row::Clear() const {
    state_->object.Clear();
    state_->text.clear();
    ++state_->changes;
}

// A stored 150 with an offset of 50 reads as 100; without `randnum` the offset is 0.
int Row::Real(std::string_view name) const { return engine::WrapSubtract(Int(name), IntOrZero(RAND_NUM_NAME)); }

void Row::SetReal(std::string_view name, int value) const {
    Set(name, engine::WrapAdd(value, IntOrZero(RAND_NUM_NAME)));
}

void Row::GainReal(std::string_view name, int64_t amount) const {
    constexpr int64_t kLargest = std::numeric_limits<int>::max();
    // Leaves room for the offset: with 50 the balance stops at 2147483597, so that the stored sum
    // still fits an int. A negative offset cannot raise the limit past an int.
    const auto most = static_cast<int>(std::min(kLargest, kLargest - IntOrZero(RAND_NUM_NAME)));
    SetReal(name, engine::AddToBalance(Real(name), amount, most));
}

const std::string& Row::ToJson() const {
    // Empty text means not written yet, so an empty row is remembered as `{}`.
    if (state_->text.empty()) state_->text = IsEmpty() ? "{}" : state_->object.Write();
    return state_->text;
}

}  // namespace nightreap::localserver
