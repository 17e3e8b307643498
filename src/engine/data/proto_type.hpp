#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "engine/core/shared.hpp"

// A record's shape as data, so that reading and writing are compiled once instead of once for every record.
namespace engine::proto {

/// `Int` is 32 bits and `Long` 64; both are varints on the wire, so a field may widen from one to the other.
enum class Kind { Int, Long, Bool, Float, Text, Record, Shared, List, Map };

class FieldList;

/// One element of a container. Only a map's elements have a key.
struct Element {
    const void* key;
    const void* value;
};

/// What can be done with a value of some type, given its address.
struct Type {
    Kind kind;

    /// Records: lists the fields of one, and makes one with its defaults.
    void (*describe)(void* record, FieldList& fields) = nullptr;
    std::shared_ptr<void> (*make)() = nullptr;

    /// Containers, of which a `Shared` is one that holds at most one element.
    const Type* element = nullptr;
    const Type* key = nullptr;
    /// Returns the new element, the one that a `Shared` already has, or null when a map already has the key.
    void* (*add)(void* container, const void* key) = nullptr;
    void (*list)(const void* container, std::vector<Element>& elements) = nullptr;

    bool IsScalar() const { return kind < Kind::Record; }
};

template <class T>
struct Shape {
    static constexpr Type Get() {
        if constexpr (std::is_same_v<T, int32_t> || (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t))) {
            return {Kind::Int};
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return {Kind::Long};
        } else if constexpr (std::is_same_v<T, bool>) {
            return {Kind::Bool};
        } else if constexpr (std::is_same_v<T, float>) {
            return {Kind::Float};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return {Kind::Text};
        } else {
            return {.kind = Kind::Record,
                    .describe = [](void* record, FieldList& fields) { static_cast<T*>(record)->Describe(fields); },
                    .make = [] { return std::shared_ptr<void>(std::make_shared<T>()); }};
        }
    }
};

template <class T>
inline constexpr Type kTypeOf = Shape<T>::Get();

template <class T>
struct Shape<Shared<T>> {
    static void* Add(void* container, const void*) {
        auto& shared = *static_cast<Shared<T>*>(container);
        if (!shared) shared = Make<T>();
        return &*shared;
    }
    static void List(const void* container, std::vector<Element>& elements) {
        if (const auto& shared = *static_cast<const Shared<T>*>(container)) elements.push_back({nullptr, &*shared});
    }
    static constexpr Type Get() { return {.kind = Kind::Shared, .element = &kTypeOf<T>, .add = Add, .list = List}; }
};

template <class T>
struct Shape<std::vector<T>> {
    static void* Add(void* list, const void*) { return &static_cast<std::vector<T>*>(list)->emplace_back(); }
    static void List(const void* list, std::vector<Element>& elements) {
        for (const T& item : *static_cast<const std::vector<T>*>(list)) elements.push_back({nullptr, &item});
    }
    static constexpr Type Get() { return {.kind = Kind::List, .element = &kTypeOf<T>, .add = Add, .list = List}; }
};

template <class K, class V>
struct Shape<OrderedMap<K, V>> {
    static_assert(std::is_same_v<K, int32_t> || std::is_same_v<K, std::string>, "A key is an int or a text");

    static void* Add(void* container, const void* key) {
        auto& map = *static_cast<OrderedMap<K, V>*>(container);
        const K& newKey = *static_cast<const K*>(key);
        return map.Contains(newKey) ? nullptr : &map[newKey];
    }
    static void List(const void* map, std::vector<Element>& elements) {
        for (const auto& [key, value] : *static_cast<const OrderedMap<K, V>*>(map)) elements.push_back({&key, &value});
    }
    static constexpr Type Get() {
        return {.kind = Kind::Map, .element = &kTypeOf<V>, .key = &kTypeOf<K>, .add = Add, .list = List};
    }
};

/// An int field may be an enumeration, so it is reached through these and never through a cast.
int32_t LoadInt(const void* value);
void StoreInt(void* value, int32_t number);

struct Field {
    int number;
    const char* name;
    void* value;
    const Type* type;
};

/// The `field` that a record's `Describe` is called with: collects the fields of one record.
class FieldList {
public:
    FieldList(void* record, const Type& type);

    template <class T>
    void operator()(int number, const char* name, T& value) {
        Add({number, name, &value, &kTypeOf<T>});
    }

    /// In ascending order of their numbers.
    const std::vector<Field>& all() const { return fields_; }

private:
    void Add(const Field& field);

    std::vector<Field> fields_;
};

}  // namespace engine::proto
