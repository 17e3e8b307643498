#pragma once

#include <string>

namespace nightreap {

/// What a drop gives when it is picked up.
struct DropType {
    static constexpr int DROP_TYPE1 = 1;  ///< Gold.
    static constexpr int DROP_TYPE2 = 2;  ///< A timed attack bonus.
    static constexpr int DROP_TYPE3 = 3;  ///< A health pack.
    static constexpr int DROP_TYPE4 = 4;  ///< A timed defence bonus.
    static constexpr int DROP_TYPE5 = 5;
    static constexpr int DROP_TYPE6 = 6;    ///< Goods.
    static constexpr int DROP_TYPE7 = 7;    ///< Cash.
    static constexpr int DROP_TYPE8 = 8;    ///< A treasure box.
    static constexpr int DROP_TYPE9 = 9;    ///< A trial weapon.
    static constexpr int DROP_TYPE10 = 10;  ///< A trial skill.
};

/// The types and subtypes of goods.
struct GoodsType {
    static constexpr int TYPE_ALL = -1;
    static constexpr int TYPE_1 = 1;  ///< A gun.
    static constexpr int TYPE_2 = 2;  ///< A hat.
    static constexpr int TYPE_3 = 3;  ///< A weapon part.
    static constexpr int TYPE_4 = 4;  ///< Materials, medicine and props.
    static constexpr int TYPE_5 = 5;  ///< An outfit.
    static constexpr int TYPE_6 = 6;  ///< Clothes.
    static constexpr int TYPE_7 = 7;  ///< Trousers.
    static constexpr int TYPE_8 = 8;  ///< Shoes.

    static constexpr int SUB_TYPE_ALL = -1;

    // The slot of a weapon part.
    static constexpr int SUB_TYPE_0 = 0;  ///< Stock.
    static constexpr int SUB_TYPE_1 = 1;  ///< Sight.
    static constexpr int SUB_TYPE_2 = 2;  ///< Under-barrel.
    static constexpr int SUB_TYPE_3 = 3;  ///< Clip.
    static constexpr int SUB_TYPE_4 = 4;  ///< Muffler.
    static constexpr int SUB_TYPE_5 = 5;  ///< Hand guard.
    static constexpr int SUB_TYPE_6 = 6;  ///< Any other part.

    // Goods of type 4.
    static constexpr int SUB_TYPE_8 = 8;  ///< Medicine.
    static constexpr int SUB_TYPE_9 = 9;  ///< A material, like 11 to 13.
    static constexpr int SUB_TYPE_10 = 10;
    static constexpr int SUB_TYPE_11 = 11;
    static constexpr int SUB_TYPE_12 = 12;
    static constexpr int SUB_TYPE_13 = 13;
    static constexpr int SUB_TYPE_14 = 14;  ///< An experience item.
    static constexpr int SUB_TYPE_15 = 15;  ///< Ammunition; 16 and 17 are the other fight props.
    static constexpr int SUB_TYPE_16 = 16;
    static constexpr int SUB_TYPE_17 = 17;

    // The kind of a gun.
    static constexpr int SUB_TYPE_100 = 100;  ///< Assault rifle.
    static constexpr int SUB_TYPE_101 = 101;  ///< Shotgun.
    static constexpr int SUB_TYPE_102 = 102;  ///< Submachine gun.
    static constexpr int SUB_TYPE_103 = 103;  ///< Machine gun.
    static constexpr int SUB_TYPE_104 = 104;  ///< Special-purpose gun.
    static constexpr int SUB_TYPE_105 = 105;  ///< Sniper rifle.

    static constexpr bool IsArmour(int type) { return type == TYPE_2 || (type >= TYPE_6 && type <= TYPE_8); }
    /// Guns, their parts and armour: what has stars and can be strengthened.
    static constexpr bool IsEquipment(int type) { return type == TYPE_1 || type == TYPE_3 || IsArmour(type); }
};

/// The kinds of monster. Those without a note fight as ordinary ones.
struct MonsterType {
    static constexpr int TYPE0 = 0;
    static constexpr int TYPE1 = 1;  ///< A boss.
    static constexpr int TYPE2 = 2;
    static constexpr int TYPE3 = 3;
    static constexpr int TYPE4 = 4;  ///< A breakable prop.
    static constexpr int TYPE5 = 5;  ///< Carries a treasure box.
    static constexpr int TYPE6 = 6;  ///< Carries a trial weapon.
    static constexpr int TYPE7 = 7;  ///< Carries a trial skill.
};

struct OpenHomeType {
    static constexpr int TYPE_1 = 1;
    static constexpr int TYPE_2 = 2;
    static constexpr int TYPE_3 = 3;
};

/// The buildings of a guild.
struct BuildingType {
    static constexpr int TYPE_1 = 1;
    static constexpr int TYPE_2 = 2;
    static constexpr int TYPE_3 = 3;
    static constexpr int TYPE_4 = 4;
    static constexpr int TYPE_5 = 5;
    static constexpr int TYPE_6 = 6;
};

/// The offices of a guild.
struct SociatyJobType {
    static constexpr int JOB_1 = 1;
    static constexpr int JOB_2 = 2;
    static constexpr int JOB_3 = 3;
    static constexpr int JOB_4 = 4;

    /// The title of an office; empty for an unknown one.
    static std::string sociatJob(int job) {
        switch (job) {
            case JOB_1: return "会长";
            case JOB_2: return "副会长";
            case JOB_3: return "人事总管";
            case JOB_4: return "建筑总管";
            default: return {};
        }
    }
};

/// The node names of an assembled weapon's parts.
struct WeaponItemType {
    static constexpr const char* STR_BUTTSTOCK = "buttstock";
    static constexpr const char* STR_GUN_BODY = "gunBody";
    static constexpr const char* STR_FINDER_ADAPTER = "finderAdapter";
    static constexpr const char* STR_CLIP = "clip";
    static constexpr const char* STR_MUFFLER = "muffier";
    static constexpr const char* STR_GUARD_TIMBER = "guardTimber";
    static constexpr const char* STR_SAGGING = "sagging";
    static constexpr const char* STR_OTHER = "other";
};

/// The numbers of item properties.
struct PropertyType {
    enum : int {
        Hp,
        Def,
        Hit,
        Dodge,
        Mp,
        Forza,
        Crit,
        Ten,
        Crit_hurt,
        Exp_per,
        Drop,
        Coin_per,
        Speed,
        Attack,
        Rate,
        Penetration,
        Motility,
        Clip,
        Backup_clip,
        Reload_speed,
        Exchange,
        Cd,
        Daoju_num,
        Skill_def,
        Skill_effect
    };
};

/// What a text key names.
struct LanguageKeyType {
    enum : int { GOODS, CITY, MAP, SKILL_NAME, SKILL_DETAIL, TASK_NAME, TASK_DETAIL, EQUIP_PROPERTY };
};

}  // namespace nightreap
