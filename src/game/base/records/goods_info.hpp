#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// One owned item, as the server reports it. Rates are in ten-thousandths.
struct GoodsInfo {
    int bagID = 0;
    int id = 0;  ///< The item's own id.
    std::string name;
    int goods_id = 0;  ///< Its template's id.
    int type = 0;
    int ordertype = 0;
    int subtype = 0;
    int location = 0;
    int num = 0;
    std::string parts;  ///< The goods ids of the mounted parts.
    int quality = 0;
    int hp_lim = 0;
    int hp = 0;
    int mp = 0;
    int level = 0;
    int def = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int ten = 0;
    int speed = 0;
    int attack = 0;
    int weapon_speed = 0;
    int att_distan = 0;
    int penetration = 0;
    int ant_penetration = 0;
    int bullet_num = 0;
    int reload_speed = 0;
    int crit_hurt = 0;
    int exp_get = 0;
    int euip_drop = 0;
    int glod_get = 0;
    int skill_cd = 0;
    int skill_effct_delay = 0;
    int skill_tigger = 0;
    int skill_effect_anti = 0;
    int tjbq_anti = 0;
    int wxcfq_anti = 0;
    int sdq_anti = 0;
    int jjbq_anti = 0;
    int cfq_anti = 0;
    int qjq_anti = 0;
    int star = 0;
    int isUpStar = 0;
    int stren_level = 0;
    int stren_num = 0;
    int polish_num = 0;
    std::string polishPro;
    std::string newPolishPro;
    int exp = 0;
    int max_exp = 0;
    int tired = 0;
    int energy = 0;
    int motility = 0;
    std::string holes;  ///< The item ids of the parts in a gun's holes.
    int skillId = 0;
    std::string randPro;
};

/// How an item property is shown.
struct EquipPropertyVo {
    int Id = 0;
    std::string Name;
    int valueType = 0;  ///< Not 0 for a percentage.

    void Describe(auto& field) {
        field(1, "Id", Id);
        field(2, "Name", Name);
        field(4, "valueType", valueType);
    }
};

/// One gun at one star in the collection, with its reward.
struct TuJianVO {
    int type = 0;
    int goods_id = 0;
    int star = 0;
    int gold = 0;
    int cash = 0;

    int status = 0;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "goods_id", goods_id);
        field(3, "star", star);
        field(4, "gold", gold);
        field(5, "cash", cash);
    }
};

/// One training slot.
struct TrainGoodsVO {
    int id = 0;
    int hour = 0;
    int exp = 0;
    /// In Unix seconds.
    int64_t begin_time = 0;
    int64_t expire_time = 0;
    int status = 0;
};

/// One material won by decomposing.
struct MaterialDeComposeVO {
    int goods_id = 0;
    int num = 0;
};

/// One entry of the weapon window's part list.
struct WeaponItemVO {
    /// The part's template, looked up on first use.
    Shared<GoodsBasic> basic();
    void SetBasic(Shared<GoodsBasic> value) { _basic = std::move(value); }

    std::string name;
    int id = 0;
    int goods_id = 0;
    int type = 0;
    int subtype = 0;

private:
    Shared<GoodsBasic> _basic;
};

/// A filter over the goods list.
struct GoodsSearchData {
    std::string name;
    int parentID = 0;
    int subTypeID = 0;
    int career = 0;
    int level = 0;
    int color = 0;
};

}  // namespace nightreap
