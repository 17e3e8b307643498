/*
 * Holds plain rows of level-dependent numbers: base values, display values, training limits,
 * attribute ceilings and VIP bonuses. Each struct lists its columns in Describe, which hands a
 * visitor a number, a name and the member itself. Members are passed as lvalues, so one visitor
 * can fill a row and another can read it through the same list. Column numbers are local to a
 * struct: level is 17 in the first and 1 in the next three. Nothing here checks ranges or links
 * one row to another.
 */
#pragma once

#include <string>

namespace nightreap {

/// A player's base values at one level, as the local server uses them.
struct MPlayerLevelAndExp {
    int attack = 0;
    int att_distan = 0;
    int bullet_num = 0;
    int cfq_anti = 0;
    int crit = 0;
    int crit_hurt = 0;
    int def = 0;
    int dodge = 0;
    int energy = 0;
    int euip_drop = 0;
    int exp = 0;  ///< What the next level takes.
    int exp_get = 0;
    int glod_get = 0;
    int hit = 0;
    int hp = 0;
    int jjbq_anti = 0;
    int level = 0;
    int penetration = 0;
    int qjq_anti = 0;
    int reload_speed = 0;
    int sdq_anti = 0;
    int skill_cd = 0;
    int skill_effct_delay = 0;
    int skill_effect_anti = 0;
    int skill_tigger = 0;
    int speed = 0;
    int ten = 0;
    int tjbq_anti = 0;
    int top = 0;
    int weapon_speed = 0;
    int wxcfq_anti = 0;

    // A member reaches a visitor only if it is listed here, so a new one needs its own line as
    // well as its declaration. The numbers run from 1 to 31 without a gap or a repeat. The name
    // strings are separate data that the compiler does not compare with the members, so renaming a
    // member leaves its string as it was.
    void Describe(auto& field) {
        field(1, "attack", attack);
        field(2, "att_distan", att_distan);
        field(3, "bullet_num", bullet_num);
        field(4, "cfq_anti", cfq_anti);
        field(5, "crit", crit);
        field(6, "crit_hurt", crit_hurt);
        field(7, "def", def);
        field(8, "dodge", dodge);
        field(9, "energy", energy);
        field(10, "euip_drop", euip_drop);
        field(11, "exp", exp);
        field(12, "exp_get", exp_get);
        field(13, "glod_get", glod_get);
        field(14, "hit", hit);
        field(15, "hp", hp);
        field(16, "jjbq_anti", jjbq_anti);
        field(17, "level", level);
        field(18, "penetration", penetration);
        field(19, "qjq_anti", qjq_anti);
        field(20, "reload_speed", reload_speed);
        field(21, "sdq_anti", sdq_anti);
        field(22, "skill_cd", skill_cd);
        field(23, "skill_effct_delay", skill_effct_delay);
        field(24, "skill_effect_anti", skill_effect_anti);
        field(25, "skill_tigger", skill_tigger);
        field(26, "speed", speed);
        field(27, "ten", ten);
        field(28, "tjbq_anti", tjbq_anti);
        field(29, "top", top);
        field(30, "weapon_speed", weapon_speed);
        field(31, "wxcfq_anti", wxcfq_anti);
    }
};

/// The same values, as the level-up window shows them.
struct PlayerLevelVO {
    int level = 0;
    int exp = 0;
    int hp = 0;
    int speed = 0;
    int energy = 0;
    int att = 0;
    int def = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int ten = 0;
    int crit_hurt = 0;

    // Neither order nor numbers follow the base-value row: hp is 15 there and 3 here, and the
    // attack column is named att. A visitor that relies on fixed numbers cannot treat the two
    // structs alike.
    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "exp", exp);
        field(3, "hp", hp);
        field(4, "speed", speed);
        field(5, "energy", energy);
        field(6, "att", att);
        field(7, "def", def);
        field(8, "hit", hit);
        field(9, "dodge", dodge);
        field(10, "crit", crit);
        field(11, "ten", ten);
        field(12, "crit_hurt", crit_hurt);
    }
};

/// How far each attribute can be trained at one player level.
struct UpPowerAndLevelVO {
    int level = 0;
    int hp = 0;
    int def = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int ten = 0;

    // Not const, so a visitor can only be applied to a row that may be modified, even if it merely
    // reads.
    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "hp", hp);
        field(3, "def", def);
        field(4, "hit", hit);
        field(5, "dodge", dodge);
        field(6, "crit", crit);
        field(7, "ten", ten);
    }
};

/// The highest believable attributes at one player level.
struct MaxAttributeVO {
    int level = 0;
    int hp = 0;
    int def = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int ten = 0;
    int attack = 0;

    // Columns 1 to 7 match the training limits in number and name; attack is added after them as
    // 8.
    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "hp", hp);
        field(3, "def", def);
        field(4, "hit", hit);
        field(5, "dodge", dodge);
        field(6, "crit", crit);
        field(7, "ten", ten);
        field(8, "attack", attack);
    }
};

/// One VIP level: what it takes, and its bonuses in percent.
struct VIPVO {
    int Id = 0;
    int Exp = 0;
    int HP = 0;
    int Speed = 0;
    int BulletNum = 0;
    int Attack = 0;
    int Def = 0;
    int CritHurt = 0;
    int Friend = 0;
    // The one text column in these rows; it starts empty where the others start at 0.
    std::string daoju;
    int TotalPrice = 0;
    int Price = 0;
    int DailyCheck = 0;
    int att_distan = 0;

    void Describe(auto& field) {
        field(1, "Id", Id);
        field(2, "Exp", Exp);
        field(3, "HP", HP);
        field(4, "Speed", Speed);
        field(5, "BulletNum", BulletNum);
        field(6, "Attack", Attack);
        field(7, "Def", Def);
        field(8, "CritHurt", CritHurt);
        field(9, "Friend", Friend);
        field(10, "daoju", daoju);
        field(11, "TotalPrice", TotalPrice);
        field(12, "Price", Price);
        field(13, "DailyCheck", DailyCheck);
        // The numbering goes from 13 to 15; 14 is not used, so a column's number is not its
        // position in this list.
        field(15, "att_distan", att_distan);
    }
};

}  // namespace nightreap
