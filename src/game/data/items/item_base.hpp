/*
 * Keeps an item's values under text keys, with typed getters and setters for the common ones, all
 * stored in the same map.
 */
#pragma once

#include <any>

#include "engine/vocabulary.hpp"

namespace nightreap {

/// An item as a bag of named values.
class ItemBase {
public:
    /// Holds nothing when the key is absent.
    std::any GetProperty(const std::string& key) const { return data.Get(key); }
    // The stored type matters: a string literal passed here is held as a const char*, which the
    // text getters read as empty. Pass a std::string.
    void SetProperty(const std::string& key, std::any value) { data.Set(key, std::move(value)); }

    std::string Type() const { return GetText("Type"); }
    void SetType(std::string value) { SetProperty("Type", std::move(value)); }
    std::string Name() const { return GetText("Name"); }
    void SetName(std::string value) { SetProperty("Name", std::move(value)); }
    std::string Price() const { return GetText("Price"); }
    void SetPrice(std::string value) { SetProperty("Price", std::move(value)); }
    std::string Memo() const { return GetText("Memo"); }
    void SetMemo(std::string value) { SetProperty("Memo", std::move(value)); }
    std::string TextureName() const { return GetText("TextureName"); }
    void SetTextureName(std::string value) { SetProperty("TextureName", std::move(value)); }

private:
    std::string GetText(const std::string& key) const {
        // The pointer form of any_cast gives null for an absent key or a value of another type,
        // instead of throwing. A Price stored as an int therefore reads as empty text.
        const auto* text = std::any_cast<std::string>(data.Find(key));
        return text ? *text : std::string();
    }

    OrderedMap<std::string, std::any> data;
};

}  // namespace nightreap
