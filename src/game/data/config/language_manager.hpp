#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Every visible text of the game, by key.
class LanguageManager : public engine::Single<LanguageManager> {
public:
    void InitData();
    /// Empty when the key is absent.
    std::string GetValueByKey(const std::string& key) const { return lan.Get(key); }

private:
    OrderedMap<std::string, std::string> lan;
};

/// Short for the text of a key.
inline std::string TextOf(const std::string& key) { return LanguageManager::Instance().GetValueByKey(key); }

}  // namespace nightreap
