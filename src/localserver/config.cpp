/*
 * Holds the local server's table of named settings and answers lookups in it as text. C walks the
 * table from the top and stops at the first entry whose name matches, while CheckIsBASE_FIELD
 * searches the list of stat names in the header. Entries that name a constant take their value
 * from the header, so a change there reaches the text as well; the others spell out their number
 * in the table. Neither function changes anything, so the order of calls does not matter.
 */
#include "localserver/config.hpp"

#include "engine/text/numbers.hpp"

namespace nightreap::localserver {
namespace {

/// An entry without a number is the empty text.
constexpr std::pair<std::string_view, std::optional<int>> CONFIG_DATA[] = {
    {"HOME_URL", std::nullopt},
    {"NOTICE_INTERVAL", 10},
    {"HEART_BEAT_INTERVAL", 300},
    {"OFFLINE_INTERVAL", 300},
    {"IN_BACKPACK", IN_BACKPACK},
    {"ON_EQUIP", ON_EQUIP},
    {"PART_ON_EQUIP", PART_ON_EQUIP},
    {"DELETE", DELETE},
    {"PERCENT_BASE", PERCENT_BASE},
    {"GOODS_ATT_UPPOWER", 1},
    {"GOODS_ATT_POLISH", GOODS_ATT_POLISH},
    {"GOODS_ATT_DROP", GOODS_ATT_DROP},
    {"TASK_NEW", TASK_NEW},
    {"TASK_READ", TASK_READ},
    {"TASK_FINISH", TASK_FINISH},
    {"TASK_AWARD", TASK_AWARD},
    {"TASK_EXPIRED", 4},
    {"RELIVE_TIMES_BASE_COST", RELIVE_TIMES_BASE_COST},
    {"NOTICE_MIN_STAR", NOTICE_MIN_STAR},
    {"MAX_QUALITY", MAX_QUALITY},
    {"MAIL_NEW", MAIL_NEW},
    {"MAIL_AWAR", MAIL_AWAR},
    {"MAIL_TYPE_SYS", MAIL_TYPE_SYS},
    {"MAIL_TYPE_FRIEND", 2},
    {"GOODS_GOLD", GOODS_GOLD},
    {"GOODS_CASH", GOODS_CASH},
    {"GOODS_POWER", GOODS_POWER},
    {"GOODS_LOVE", GOODS_LOVE},
    {"GOODS_EXP", GOODS_EXP},
    {"NEW_STEP_GOODS1", 40000},
    {"NEW_STEP_GOODS1_START", 2},
    {"NEW_STEP_GOODS2", 43100},
    {"NEW_STEP_GOODS2_START", 3},
    {"NEW_STEP_SKILL", 20001},
    {"ARENA_RESET_INTVAL", 720},
    {"ARENA_SETTLE_INTVAL", 24},
    {"CHALLENG_RESET_INTVAL", 168},
    {"DEFUALT_RANK", 100000},
    {"LIMIT_FUBEN_CITYID", LIMIT_FUBEN_CITYID},
    {"FRIEND_NORMAL", 0},
    {"FRIEND_DELETE", 1},
    {"ENERGY_GOODS_ID", ENERGY_GOODS_ID},
    {"AP_GOODS_ID", AP_GOODS_ID},
    {"BET_MATERIAL1", BET_MATERIAL1},
    {"BET_MATERIAL2", BET_MATERIAL2},
    {"NEW_STEP_START", 0},
    {"NEW_STEP_FIRST_TASK", 8},
    {"NEW_STEP_FIRST_BET", 13},
    {"NEW_STEP_SCEOND_BET", 16},
    {"NEW_STEP_FIRST_EQUIP", 19},
    {"NEW_STEP_FIRST_PARTS", 23},
    {"NEW_STEP_SECOND_FUBEN", 28},
    {"NEW_STEP_SECOND_TASK", 32},
    {"NEWSTEP_DECOMPOSE_EQUIP", 36},
    {"NEWSTEP_STREN_EQUIP", 43},
    {"NEWSTEP_TUJIAN", 48},
    {"NEW_STEP_END", NEW_STEP_END},
    {"NEW_STEP_GOLD_BET", 1},
};

}  // namespace

// The match is exact: "hp" is a base field, "t_hp" from PERCENT_FIELD is not.
bool CheckIsBASE_FIELD(std::string_view name) { return std::ranges::find(BASE_FIELD, name) != BASE_FIELD.end(); }

// An unknown key is not an error, so a misspelt one comes back as if it were a value.
// C("HEART_BEAT_INTERVAL") gives "300", C("DELETE") gives "-1" and C("NO_SUCH_KEY") gives
// "NO_SUCH_KEY".
std::string C(std::string_view key) {
    for (const auto& [name, number] : CONFIG_DATA) {
        if (name == key) return number ? engine::ToText(*number) : std::string();
    }
    return std::string(key);
}

}  // namespace nightreap::localserver
