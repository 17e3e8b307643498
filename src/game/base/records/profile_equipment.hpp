#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The equipment slots shown in a player's profile.
struct EquipmentVo {
    Shared<GoodsInfo> the_1_Grid;
    Shared<GoodsInfo> the_2_Grid;
    Shared<GoodsInfo> the_3_Grid;
    Shared<GoodsInfo> the_4_Grid;
    Shared<GoodsInfo> the_5_Grid;
    Shared<GoodsInfo> the_6_Grid;
    Shared<GoodsInfo> the_7_Grid;
    Shared<GoodsInfo> the_8_Grid;
    Shared<GoodsInfo> the_9_Grid;
    Shared<GoodsInfo> the_10_Grid;
    Shared<GoodsInfo> the_11_Grid;
    Shared<GoodsInfo> the_12_Grid;
    Shared<GoodsInfo> the_13_Grid;
    Shared<GoodsInfo> the_14_Grid;
    Shared<GoodsInfo> the_15_Grid;
    Shared<GoodsInfo> the_16_Grid;
};

/// Holds another player's equipment by slot.
class OtherEquipManager : public engine::Single<OtherEquipManager> {
public:
    OrderedMap<std::string, Shared<GoodsInfo>> Equipment;
    bool fashionOnshow = false;
};

/// Holds a ranked player's equipment by slot.
class RankEquipManager : public engine::Single<RankEquipManager> {
public:
    OrderedMap<std::string, Shared<GoodsInfo>> Equipment;
};

}  // namespace nightreap
