#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/goods_basic.hpp"

namespace nightreap {

/// Adds up the values of a set of item templates.
class ItemHelper : public engine::Single<ItemHelper> {
public:
    void Add(const Shared<GoodsBasic>& item);
    void Remove(const Shared<GoodsBasic>& item);
    void RemoveAll();
    /// Sets every sum to 0.
    void reset();
    void reSum();

    std::vector<Shared<GoodsBasic>> list;
    int power = 0;
    int hp = 0;
    int dodge = 0;
    int minAttack = 0;
    int def = 0;
    /// Hit, dodge and crit.
    int mingzhong = 0;
    int duobi = 0;
    int baoji = 0;
    int tired = 0;
};

}  // namespace nightreap
