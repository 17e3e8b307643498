#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// One thing that a drop table can give.
struct ItemVO {
    int type = 0;         ///< A `DropType`.
    int probability = 0;  ///< Its weight in the roll.
    int num = 0;
    int goods_id = 0;
    int time = 0;  ///< The seconds a timed bonus lasts.
    std::string modelId = "jinbi";
    int isshow = 0;
    int star = 0;
    int id = 0;
    std::string icon;
    std::string name;
    std::string skill;
    std::string skillpro;

    float gettime = 0;  ///< The game time at which it was picked up.
    int totalNum = 0;
    bool isdrop = false;  ///< The winning item of a wheel.

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "probability", probability);
        field(3, "num", num);
        field(4, "goods_id", goods_id);
        field(5, "time", time);
        field(6, "modelId", modelId);
        field(7, "isshow", isshow);
        field(8, "star", star);
        field(9, "id", id);
        field(10, "icon", icon);
        field(11, "name", name);
        field(12, "skill", skill);
        field(13, "skillpro", skillpro);
    }
};

/// One drop table.
struct DropVO {
    Shared<ItemVO> GetItemById(int itemId) const;
    /// A new table with this one's id and nothing else.
    Shared<DropVO> Clone() const;

    int id = 0;
    int droppro = 0;  ///< The chance in percent that anything drops.
    int basepro = 0;  ///< The range of the roll over the items' weights.
    std::string modelId = "jinbi";
    std::vector<Shared<ItemVO>> items;

    std::string serverKey;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "droppro", droppro);
        field(3, "basepro", basepro);
        field(4, "modelId", modelId);
        field(5, "items", items);
    }
};

/// A box that the server has rolled, to be claimed by its code.
struct TDropVO {
    std::string code;
    int drop_id = 0;
    std::string itemStr;  ///< Item ids joined by "|".
};

/// A trial weapon or skill that a fight has in store.
struct WeaponDropVO {
    int id = 0;
    int type = 0;
    int skill_Id = 0;
    Shared<EquipVO> weaponVo;
    Ref<Node> weaponTr;
    Shared<DropVO> DropItem;
    std::vector<int> skillIdList;
    std::vector<int> partList;
    int status = 0;
};

struct SkillDropVO {};

}  // namespace nightreap
