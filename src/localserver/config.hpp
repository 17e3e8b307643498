#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace nightreap::localserver {

// Where an item is.
inline constexpr int IN_BACKPACK = 4;
inline constexpr int ON_EQUIP = 1;
inline constexpr int PART_ON_EQUIP = 0;
inline constexpr int DELETE = -1;

// Where an item's attribute row came from.
inline constexpr int GOODS_ATT_POLISH = 2;
inline constexpr int GOODS_ATT_DROP = 3;

inline constexpr int TASK_NEW = 0;
inline constexpr int TASK_READ = 1;
inline constexpr int TASK_FINISH = 2;
inline constexpr int TASK_AWARD = 3;

inline constexpr int MAIL_NEW = 1;
inline constexpr int MAIL_AWAR = 2;
inline constexpr int MAIL_TYPE_SYS = 2;

// Goods ids that stand for currencies in awards.
inline constexpr int GOODS_GOLD = 1;
inline constexpr int GOODS_CASH = 2;
inline constexpr int GOODS_POWER = 3;
inline constexpr int GOODS_LOVE = 4;
inline constexpr int GOODS_EXP = 5;
inline constexpr int kFirstItemId = 11;

inline constexpr int ENERGY_GOODS_ID = 10000;
inline constexpr int AP_GOODS_ID = 10005;
inline constexpr int BET_MATERIAL1 = 10006;
inline constexpr int BET_MATERIAL2 = 10007;

inline constexpr int PERCENT_BASE = 10000;
inline constexpr int RELIVE_TIMES_BASE_COST = 6;
inline constexpr int NOTICE_MIN_STAR = 4;
inline constexpr int MAX_QUALITY = 7;
inline constexpr int LIMIT_FUBEN_CITYID = 9999;
inline constexpr int NEW_STEP_END = 9999;

inline constexpr int kTopStar = 5;
inline constexpr int kArenaMaxNum = 10;
/// Whatever career a role is created with, it follows the rules of this one.
inline constexpr int kCareer = 1;

/// The stats of the player, of items and of attribute rows.
inline constexpr std::array<std::string_view, 28> BASE_FIELD = {"hp",           "def",
                                                                "hit",          "dodge",
                                                                "crit",         "ten",
                                                                "speed",        "attack",
                                                                "weapon_speed", "att_distan",
                                                                "penetration",  "ant_penetration",
                                                                "bullet_num",   "reload_speed",
                                                                "crit_hurt",    "exp_get",
                                                                "euip_drop",    "glod_get",
                                                                "skill_cd",     "skill_effct_delay",
                                                                "skill_tigger", "skill_effect_anti",
                                                                "tjbq_anti",    "wxcfq_anti",
                                                                "sdq_anti",     "jjbq_anti",
                                                                "cfq_anti",     "qjq_anti"};

/// The stats that a new item rolls between its base and its maximum.
inline constexpr std::array<std::string_view, 7> RAND_VALE_FIELD = {"hp",   "def", "hit",   "dodge",
                                                                    "crit", "ten", "attack"};

/// Attributes that are a share of a stat, each with the stat that it raises.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 10> PERCENT_FIELD = {{
    {"t_hp", "hp"},
    {"t_def", "def"},
    {"t_hit", "hit"},
    {"t_dodge", "dodge"},
    {"t_crit", "crit"},
    {"t_ten", "ten"},
    {"t_attack", "attack"},
    {"t_weapon_speed", "weapon_speed"},
    {"t_reload_speed", "reload_speed"},
    {"t_bullet_num", "bullet_num"},
}};

bool CheckIsBASE_FIELD(std::string_view name);

/// A configuration entry as text, or the key itself when there is no such entry.
std::string C(std::string_view key);

}  // namespace nightreap::localserver
