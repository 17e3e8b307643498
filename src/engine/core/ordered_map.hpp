#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"

namespace engine {

/// A map that is walked in insertion order; replacing a value keeps its place. Adding and removing move the entries,
/// so walk `Values()` or `Keys()` when the walk may change the map.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// The value of that key, added with its default when absent.
    Value& operator[](const Key& key) {
        const auto [place, added] = places_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value{});
        return entries_[place->second].second;
    }

    void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }

    /// Adds the entry unless the key is there, and says whether it did.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) return false;
        Set(key, std::move(value));
        return true;
    }

    /// Throws when the key is there already.
    void Add(const Key& key, Value value) {
        if (!TryAdd(key, std::move(value))) throw Error("The map already has the key {}", Printable(key));
    }

    bool Contains(const Key& key) const { return places_.contains(key); }

    const Value* Find(const Key& key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? nullptr : &entries_[place->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// A copy of the value, or the fallback (an empty `Shared`, 0, "") when the key is absent.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws when the key is absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw Error("The map has no key {}", Printable(key));
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    bool Remove(const Key& key) {
        const auto found = places_.find(key);
        if (found == places_.end()) return false;
        const size_t removed = found->second;
        places_.erase(found);
        entries_.erase(entries_.begin() + removed);
        for (auto& [other, place] : places_) place -= place > removed;
        return true;
    }

    void Clear() {
        places_.clear();
        entries_.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static auto Printable([[maybe_unused]] const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return static_cast<int>(key);
        } else if constexpr (std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return "asked for";
        }
    }

    std::vector<value_type> entries_;
    std::unordered_map<Key, size_t> places_;
};

}  // namespace engine
