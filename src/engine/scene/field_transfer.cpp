/*
 * Carries a component's described fields to and from `FieldValue` trees. Both directions run the
 * component's own `Describe` with a visitor: `Capturer` reads each member into a value, and
 * `Applier` looks up the value by name and writes it back. References travel as indices into
 * `FieldLinks`, which therefore has to match the values it is used with.
 */
#include "engine/scene/field_transfer.hpp"

#include <cmath>

namespace engine {
namespace {

class Applier final : public Fields {
public:
    Applier(const std::vector<FieldValue>& values, const FieldLinks& links) : values_(values), links_(links) {}

private:
    void Visit(std::string_view name, void* member, const Type& type, std::string_view) override {
        // The first value of that name wins; a field without one keeps what it has.
        for (const FieldValue& value : values_) {
            if (value.name == name) return Apply(member, type, value);
        }
    }

    void Apply(void* member, const Type& type, const FieldValue& value) {
        const auto& items = value.items;
        switch (type.kind) {
            case Kind::Flag:
            case Kind::Integer: {
                // An enum with three names takes numbers from 0 to below 3, so 3 and -1 are passed
                // over.
                const bool named = type.names.empty() || (value.number >= 0 && value.number < type.names.size());
                // Below 2 to the 53rd a double holds every integer exactly, and the cast to
                // `int64_t` is in range. NaN fails the comparison too.
                if (named && std::abs(value.number) < 0x1p53) type.setNumber(member, value.number);
                break;
            }
            case Kind::Number: type.setNumber(member, value.number); break;
            case Kind::Text: *static_cast<std::string*>(member) = value.text; break;
            case Kind::Floats:
            case Kind::Color:
                // Surplus numbers are ignored, and components without a number keep their value.
                for (size_t i = 0; i < items.size() && i < size_t(type.count); ++i) {
                    static_cast<float*>(member)[i] = static_cast<float>(items[i].number);
                }
                break;
            case Kind::Curve: {
                auto& keys = static_cast<Curve*>(member)->keys;
                // Keys are stored flat as x, y, x, y. An odd number at the end is dropped: five
                // items make two keys.
                keys.resize(items.size() / 2);
                for (size_t i = 0; i < keys.size(); ++i) keys[i] = Vec2(items[2 * i].number, items[2 * i + 1].number);
                break;
            }
            case Kind::Node:
            case Kind::Component: {
                const auto& objects = type.kind == Kind::Node ? links_.nodes : links_.components;
                // An index of -1 or one past the end clears the reference rather than leaving the
                // old one.
                const bool known = value.number >= 0 && value.number < objects.size();
                type.setObject(member, known ? objects[static_cast<size_t>(value.number)] : nullptr);
                break;
            }
            case Kind::List:
                // Emptied first so that every element starts fresh; otherwise a record that lacks
                // a field would keep the one from the old element at its place.
                type.resize(member, 0);
                type.resize(member, items.size());
                for (size_t i = 0; i < items.size(); ++i) Apply(type.at(member, i), *type.element, items[i]);
                break;
            case Kind::Record: {
                // A record's items are named like a component's fields, so the same lookup serves
                // one level down.
                Applier inner(items, links_);
                type.describe(member, inner);
                break;
            }
        }
    }

    const std::vector<FieldValue>& values_;
    const FieldLinks& links_;
};

class Capturer final : public Fields {
public:
    explicit Capturer(FieldLinks& links) : links_(links) {}

    std::vector<FieldValue> values;

private:
    void Visit(std::string_view name, void* member, const Type& type, std::string_view) override {
        // `Capture` leaves the name empty, as list elements have none; only fields and record
        // members get one here.
        values.push_back(Capture(member, type));
        values.back().name = name;
    }

    FieldValue Capture(void* member, const Type& type) {
        FieldValue value;
        const auto addNumber = [&](float number) { value.items.push_back({.number = number}); };
        switch (type.kind) {
            case Kind::Flag:
            case Kind::Integer:
            case Kind::Number: value.number = type.getNumber(member); break;
            case Kind::Text: value.text = *static_cast<std::string*>(member); break;
            case Kind::Floats:
            case Kind::Color:
                for (int i = 0; i < type.count; ++i) addNumber(static_cast<float*>(member)[i]);
                break;
            case Kind::Curve:
                for (const Vec2& key : static_cast<Curve*>(member)->keys) {
                    addNumber(key.x);
                    addNumber(key.y);
                }
                break;
            case Kind::Node:
            case Kind::Component: {
                auto& objects = type.kind == Kind::Node ? links_.nodes : links_.components;
                // The index is the place the object is about to take: with two nodes listed, the
                // next gets 2. Each reference adds its own entry, even a null or repeated one.
                value.number = static_cast<double>(objects.size());
                objects.push_back(type.getObject(member));
                break;
            }
            case Kind::List:
                for (size_t i = 0; i < type.size(member); ++i) {
                    value.items.push_back(Capture(type.at(member, i), *type.element));
                }
                break;
            case Kind::Record: {
                // Shares `links_`, so indices go on counting through nested records.
                Capturer inner(links_);
                type.describe(member, inner);
                value.items = std::move(inner.values);
                break;
            }
        }
        return value;
    }

    FieldLinks& links_;
};

}  // namespace

void ApplyFields(Component& component, const std::vector<FieldValue>& values, const FieldLinks& links) {
    Applier applier(values, links);
    if (!values.empty()) component.Describe(applier);
}

std::vector<FieldValue> CaptureFields(Component& component, FieldLinks& links) {
    Capturer capturer(links);
    component.Describe(capturer);
    // A member is not moved from implicitly on return, so without `std::move` the whole tree would
    // be copied.
    return std::move(capturer.values);
}

}  // namespace engine
