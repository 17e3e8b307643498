#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The named factors of the combat maths and the score.
class Coefficient : public engine::Single<Coefficient> {
public:
    void InitData();
    /// 0 when the key is absent.
    float GetCfct(const std::string& key) const { return _dict.Get(key); }

private:
    OrderedMap<std::string, float> _dict;
};

}  // namespace nightreap
