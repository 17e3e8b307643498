/*
 * Implements the JSON value: a variant that holds a scalar directly and an object or array through
 * a shared `Container`. Changing methods are const because they alter that container and not the
 * handle, so every copy sees the change. They reach it through `Become` or `ItemAt`, which check
 * the kind first; lookups go through `Find`.
 */
#include "engine/data/json.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/data/json_container.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace engine {

// Widening 0.1f directly would give 0.10000000149011612; going through the text gives the double
// nearest to 0.1.
Json::Json(float value) : value_(ParseDouble(engine::ToText(value))) {}

Json Json::Untyped() {
    Json json;
    json.value_ = std::make_shared<Container>();
    return json;
}

Json Json::Object(std::initializer_list<Member> members) {
    const Json object = Untyped();
    // Fixes the kind even when there are no members, so `Object()` is an empty object and not an
    // untyped value.
    object.Become(Kind::Object).members.reserve(members.size());
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

Json Json::Array(std::vector<Json> items) {
    const Json array = Untyped();
    array.Become(Kind::Array).items = std::move(items);
    return array;
}

Json::Kind Json::kind() const {
    // Follows the order of the variant's alternatives. The Untyped entry answers only for a handle
    // whose pointer was moved away; otherwise the container tells its own kind.
    constexpr Kind kKinds[] = {Kind::Null, Kind::Untyped, Kind::Text, Kind::Int, Kind::Long, Kind::Double, Kind::Bool};
    const Container* shared = container();
    return shared ? shared->kind : kKinds[value_.index()];
}

bool Json::IsNumber() const { return kind() == Kind::Int || kind() == Kind::Long || kind() == Kind::Double; }

std::string Json::ToText() const {
    switch (kind()) {
        case Kind::Null: return {};
        case Kind::Text: return std::get<std::string>(value_);
        case Kind::Int: return engine::ToText(std::get<int32_t>(value_));
        case Kind::Double: return engine::ToText(std::get<double>(value_));
        default: return Write();
    }
}

int32_t Json::ToInt() const {
    // Spares the common case the way through text. Every other kind but null is printed and parsed
    // again.
    if (const auto* number = std::get_if<int32_t>(&value_)) return *number;
    return IsNull() ? 0 : ParseInt(ToText());
}

int64_t Json::ToLong() const { return IsNull() ? 0 : ParseLong(ToText()); }
float Json::ToFloat() const { return IsNull() ? 0 : ParseFloat(ToText()); }
double Json::ToDouble() const { return IsNull() ? 0 : ParseDouble(ToText()); }

bool Json::ToBool() const {
    // Case and outer white space don't count, so " TRUE " is true, while the number 1 throws.
    const std::string text = ToLower(Trim(ToText()));
    if (!IsNull() && text != "true" && text != "false") throw Error("A JSON value is neither true nor false");
    return text == "true";
}

int Json::Count() const {
    if (IsNull()) return 0;
    const Container* shared = container();
    if (!shared) throw Error("A JSON value is neither an object nor an array");
    // At most one of the two lists is ever filled, as `Become` refuses the other kind.
    return static_cast<int>(shared->members.size() + shared->items.size());
}

const Json* Json::Find(std::string_view name) const {
    const Container* shared = container();
    if (!shared) return nullptr;
    for (const auto& [memberName, value] : shared->members) {
        if (memberName == name) return &value;
    }
    return nullptr;
}

const Json Json::operator[](std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw Error("The JSON member \"{}\" is missing", name);
}

Json Json::Get(std::string_view name, Json fallback) const {
    const Json* member = Find(name);
    // A member that holds null counts as present and is returned in place of the fallback.
    if (member) return *member;
    return fallback;
}

void Json::Set(std::string_view name, Json value) const {
    std::vector<Member>& members = Become(Kind::Object).members;
    for (Member& member : members) {
        if (member.first != name) continue;
        member.second = std::move(value);
        return;
    }
    members.emplace_back(name, std::move(value));
}

bool Json::Remove(std::string_view name) const {
    return IsObject() && std::erase_if(container()->members, [name](const Member& m) { return m.first == name; }) > 0;
}

std::vector<Json::Member> Json::Members() const {
    // The count is tested first because `Become` would turn an untyped value into an object. An
    // empty array gives an empty list too; one with items throws.
    return Count() == 0 ? std::vector<Member>() : Become(Kind::Object).members;
}

const Json Json::operator[](int index) const { return ItemAt(index); }
void Json::Add(Json item) const { Become(Kind::Array).items.push_back(std::move(item)); }
void Json::SetAt(int index, Json item) const { ItemAt(index) = std::move(item); }

void Json::RemoveAt(int index) const {
    // `ItemAt` checks the index, so a bad one throws before `erase` is reached.
    ItemAt(index) = nullptr;
    container()->items.erase(container()->items.begin() + index);
}

std::vector<Json> Json::Items() const { return Count() == 0 ? std::vector<Json>() : Become(Kind::Array).items; }

void Json::Clear() const {
    // Resets the shared container in place, which is how all its holders see it emptied. Scalars
    // are left as they are.
    if (Container* shared = container()) *shared = {};
}

Json Json::Clone() const {
    const Container* shared = container();
    if (!shared) return *this;
    const Json clone = Untyped();
    // Copies the lists, whose nested containers are still shared at this point; the loops then
    // replace each by its own clone. A container that occurs twice inside becomes two separate
    // ones.
    Container& copy = *clone.container() = *shared;
    for (Member& member : copy.members) member.second = member.second.Clone();
    for (Json& item : copy.items) item = item.Clone();
    return clone;
}

bool Json::SameAs(const Json& other) const { return container() && container() == other.container(); }

bool Json::operator==(const Json& other) const {
    const Container* mine = container();
    const Container* theirs = other.container();
    // Scalars must also agree in type: an Int 1 equals neither a Long 1 nor a Double 1. An empty
    // object differs from an untyped value by its kind.
    if (!mine || !theirs) return value_ == other.value_;
    return mine->kind == theirs->kind && mine->members == theirs->members && mine->items == theirs->items;
}

Json::Container* Json::container() const {
    const auto* shared = std::get_if<std::shared_ptr<Container>>(&value_);
    return shared ? shared->get() : nullptr;
}

// The first use as an object or array settles an untyped value's kind; after that a call for the
// other kind throws.
Json::Container& Json::Become(Kind kind) const {
    Container* shared = container();
    if (!shared || (shared->kind != kind && shared->kind != Kind::Untyped)) {
        throw Error("A JSON value is not {}", kind == Kind::Object ? "an object" : "an array");
    }
    shared->kind = kind;
    return *shared;
}

Json& Json::ItemAt(int index) const {
    // `IsArray` comes first because `Count` throws a vaguer error for scalars. The returned
    // reference holds until the list next changes.
    if (!IsArray() || index < 0 || index >= Count()) throw Error("The JSON item {} is missing", index);
    return container()->items[index];
}

}  // namespace engine
