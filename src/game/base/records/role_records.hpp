#pragma once

#include "game/data/items/equip_vo.hpp"

namespace nightreap {

/// What a new role of one job and sex looks like and holds.
struct RoleVO {
    int job = 0;
    int sex = 0;
    Shared<EquipVO> bodyUp;
    Shared<EquipVO> weapon;
    std::string goods;

    bool isVip = false;

    void Describe(auto& field) {
        field(1, "job", job);
        field(2, "sex", sex);
        field(5, "bodyUp", bodyUp);
        field(8, "weapon", weapon);
        field(9, "goods", goods);
    }
};

/// Everything that role creation chooses from.
struct BasicRoleConveretVO {
    std::vector<Shared<RoleVO>> roles;
    std::vector<Shared<EquipVO>> hairs;
    std::vector<Shared<EquipVO>> faces;
    std::vector<Shared<EquipVO>> colors;

    void Describe(auto& field) {
        field(1, "roles", roles);
        field(2, "hairs", hairs);
        field(3, "faces", faces);
        field(4, "colors", colors);
    }
};

/// What a new player of one career starts with.
struct CareerVO {
    int career_id = 0;
    int energy_time = 0;  ///< Minutes for one point of energy.
    int gold = 0;
    int cash = 0;
    int love = 0;
    int cell_num = 0;
    std::string goods;

    void Describe(auto& field) {
        field(1, "career_id", career_id);
        field(2, "energy_time", energy_time);
        field(3, "gold", gold);
        field(4, "cash", cash);
        field(5, "love", love);
        field(6, "cell_num", cell_num);
        field(7, "goods", goods);
    }
};

/// One name that role creation may suggest.
struct RandNameVo {
    int Id = 0;  ///< The sex it suits.
    std::string Names;

    void Describe(auto& field) {
        field(1, "Id", Id);
        field(2, "Names", Names);
    }
};

}  // namespace nightreap
