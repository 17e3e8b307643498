#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The prices and prizes of the equipment draws.
class BetGoodsConfig : public engine::Single<BetGoodsConfig> {
public:
    void InitData();
    /// The draw paid in 0: gold, 1: cash, 2: friendship.
    Shared<BetGoodsConfigVo> GetBetGoodsConfig(int type) const { return dict.Get(type); }

private:
    TableById<BetGoodsConfigVo> dict;
};

}  // namespace nightreap
