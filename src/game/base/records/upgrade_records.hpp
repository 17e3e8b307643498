#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// How many random properties a new item of one type and star gets, and their weights.
struct DropEquipConfigVO {
    int type = 0;
    int star = 0;
    int propety_num = 0;
    std::string propeties;
    std::string propeties_pro;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "star", star);
        field(3, "propety_num", propety_num);
        field(4, "propeties", propeties);
        field(5, "propeties_pro", propeties_pro);
    }
};

/// The values that one random property can take, and their weights.
struct DropEquipProValueVO {
    int type = 0;
    int star = 0;
    std::string name;
    std::string propeties_value;
    std::string propeties_value_pro;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "star", star);
        field(3, "name", name);
        field(4, "propeties_value", propeties_value);
        field(5, "propeties_value_pro", propeties_value_pro);
    }
};

/// The values that one polish property can take, and their weights.
struct EquipPolishPropertiesVO {
    int type = 0;
    int quality = 0;
    std::string name;
    std::string propeties_value;
    std::string propeties_value_pro;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "quality", quality);
        field(3, "name", name);
        field(4, "propeties_value", propeties_value);
        field(5, "propeties_value_pro", propeties_value_pro);
    }
};

/// What a polish at one quality costs and can roll.
struct EquipPolishVO {
    int quality = 0;
    int polishCount = 0;  ///< Polishes until the quality can rise.
    int gold = 0;
    int cash = 0;
    int material = 0;
    int material_num = 0;
    int equiplevel = 0;  ///< The item level that the next quality needs.
    std::string propeties;
    std::string propeties_pro;

    void Describe(auto& field) {
        field(1, "quality", quality);
        field(2, "polishCount", polishCount);
        field(3, "gold", gold);
        field(4, "cash", cash);
        field(5, "material", material);
        field(6, "material_num", material_num);
        field(7, "equiplevel", equiplevel);
        field(8, "propeties", propeties);
        field(9, "propeties_pro", propeties_pro);
    }
};

/// What an item's star multiplies: the cost of a polish, and the stats named in `property`.
struct EquipPolishStarVO {
    int star = 0;
    int propety_num = 0;
    float gold = 0;
    float cash = 0;
    int material_num = 0;
    std::string property;
    float provalue = 0;

    void Describe(auto& field) {
        field(1, "star", star);
        field(2, "propety_num", propety_num);
        field(3, "gold", gold);
        field(4, "cash", cash);
        field(5, "material_num", material_num);
        field(6, "property", property);
        field(7, "provalue", provalue);
    }
};

struct EquipUpStarProVO {
    int star = 0;
    float provalue = 0;
    std::string property;

    void Describe(auto& field) {
        field(1, "star", star);
        field(2, "provalue", provalue);
        field(3, "property", property);
    }
};

/// A gun at one star: its holes, and the cost and factors of the next star.
struct EquiStarVO {
    int goods_id = 0;
    int star = 0;
    float attack = 0;
    float hit = 0;
    float crit = 0;
    int material = 0;
    int material_num = 0;
    int hole = 0;
    int pro_num = 0;

    void Describe(auto& field) {
        field(1, "goods_id", goods_id);
        field(2, "star", star);
        field(3, "attack", attack);
        field(4, "hit", hit);
        field(5, "crit", crit);
        field(6, "material", material);
        field(7, "material_num", material_num);
        field(8, "hole", hole);
        field(9, "pro_num", pro_num);
    }
};

/// What one strengthening level costs and raises.
struct StrengthVO {
    /// Adds a name and its value to `builder` when the value is above 0.
    void append(std::string_view name, int value) {
        if (value > 0) builder.append(name).append(std::to_string(value));
    }

    int level = 0;
    std::vector<std::string> properties;
    std::vector<int> values;  ///< The rise of each property, in ten-thousandths.
    std::vector<int> goodsList;
    std::vector<int> goodsNumList;
    int gold = 0;
    int cash = 0;
    std::vector<std::string> rand_properties;
    std::vector<int> rand_values;
    int prob = 0;

    std::string builder;

    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "properties", properties);
        field(3, "values", values);
        field(4, "goodsList", goodsList);
        field(5, "goodsNumList", goodsNumList);
        field(6, "gold", gold);
        field(7, "cash", cash);
        field(8, "rand_properties", rand_properties);
        field(9, "rand_values", rand_values);
        field(10, "prob", prob);
    }
};

struct StrengthStarVO {
    int star = 0;
    float num = 0;
    float provalue = 0;
    float goods_num = 0;
    float gold = 0;
    float cash = 0;

    void Describe(auto& field) {
        field(1, "star", star);
        field(2, "num", num);
        field(3, "provalue", provalue);
        field(4, "goods_num", goods_num);
        field(5, "gold", gold);
        field(6, "cash", cash);
    }
};

struct EquipTrainVO {
    int id = 0;
    int exp = 0;
    int gold = 0;
    int cash = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "exp", exp);
        field(3, "gold", gold);
        field(4, "cash", cash);
    }
};

/// The experience of one item level.
struct EquipLevelVO {
    int id = 0;
    int exp = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "exp", exp);
    }
};

/// The item level that opens one of a gun's holes.
struct EquipHoleVO {
    int level = 0;
    int hole_num = 0;

    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "hole_num", hole_num);
    }
};

/// The cost of taking off a part of one star.
struct WeaponPartUnloadVO {
    int star = 0;
    int gold = 0;

    void Describe(auto& field) {
        field(1, "star", star);
        field(2, "gold", gold);
    }
};

/// The experience bound of one weapon level.
struct WeaponAndExpVO {
    int level = 0;
    int exp = 0;
    int top = 0;

    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "exp", exp);
        field(3, "top", top);
    }
};

}  // namespace nightreap
