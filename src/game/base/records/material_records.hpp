#pragma once

#include <string>

namespace nightreap {

/// How many of a material, and how much gold, make one of the next.
struct MaterialComposeVO {
    int goods_id = 0;
    int num = 0;
    int gold = 0;
    int compose_goods = 0;

    void Describe(auto& field) {
        field(1, "goods_id", goods_id);
        field(2, "num", num);
        field(3, "gold", gold);
        field(4, "compose_goods", compose_goods);
    }
};

struct MaterialComposeListVO {
    int goods_id = 0;
    int type = 0;

    void Describe(auto& field) {
        field(1, "goods_id", goods_id);
        field(2, "type", type);
    }
};

/// What decomposing an item of one kind and star yields.
struct DeComposeEquipVO {
    int type = 0;
    int subtype = 0;
    int star = 0;
    std::string pro;         ///< The weights of the outputs in `goods_id`.
    std::string duoble_pro;  ///< The chance of a double yield, in ten-thousandths.
    std::string goods_id;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "subtype", subtype);
        field(3, "star", star);
        field(4, "pro", pro);
        field(5, "duoble_pro", duoble_pro);
        field(6, "goods_id", goods_id);
    }
};

}  // namespace nightreap
