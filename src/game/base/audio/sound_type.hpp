/*
 * Gives names to ids of the sound table, for calls such as PlaySound that take a plain int. The
 * struct holds compile-time constants and no state. Only the number takes part in a lookup, so a
 * value here and the id of its row in the table have to change together.
 */
#pragma once

namespace QelGame::Dreadmoor::Audio {

/// Ids in the sound table.
struct SoundType {
    // The prefix has no effect on playback: whether a sound is treated as music comes from isBg in
    // its row.
    static constexpr int BG_1003 = 1003;
    static constexpr int BG_1004 = 1004;
    static constexpr int BG_1005 = 1005;
    static constexpr int BG_BOSSAPPEAR = 1006;
    // The ids jump from 1006 to 1013 here, and more gaps follow, so code cannot loop from one
    // constant to another and expect a name for each number.
    static constexpr int CREATE_ROLE_BG = 1013;
    static constexpr int BG_PIANTOU = 1014;
    static constexpr int STD_BRON = 1101;
    static constexpr int M4_FIRE = 1102;
    static constexpr int ZOMBIE_CLAWRIP = 1103;
    static constexpr int BOON = 1104;
    static constexpr int MAN_DEA = 1105;
    static constexpr int MAN_FOOT = 1106;
    static constexpr int MM9_RELOAD = 1107;
    static constexpr int HUMAN_MELEE = 1108;
    static constexpr int ZOMBIE_MELEE = 1109;
    static constexpr int ZOMBIE_DEA = 1110;
    static constexpr int ZOMBIE_CATCH = 1111;
    static constexpr int ZOMBIE_PAIN = 1112;
    static constexpr int BUTTON = 1113;
    static constexpr int ZOMBIE_FLY = 1114;
    static constexpr int ZOMBIE_MALE_MOAN = 1115;
    static constexpr int BATTLE_WIN = 1116;
    static constexpr int BATTLLE_FAILURE = 1117;
    static constexpr int ROCKET_LAUNCH = 1118;
    static constexpr int ROCKET_EXPLODE = 1119;
    static constexpr int GOLD_COLLECT = 1120;
    static constexpr int BUFF_COLLECT = 1121;
    static constexpr int BOSS1_DIE = 1122;
    static constexpr int EQUIP_DIE = 1123;
    static constexpr int CREATE_ROLE_SELECT_ROLE = 1127;
    static constexpr int CREATE_ROLE_STEAM = 1129;
    static constexpr int CREATE_ROLE_OPEN_DOOR = 1133;
    static constexpr int CHOOSE_OBJECT = 1137;
    static constexpr int BET_SHOW_STAR = 1138;
    // Three names share 1139 and therefore one row: a change to that row is heard under all three,
    // and a switch statement can have a case for only one of them.
    static constexpr int ENHANCE_S = 1139;
    static constexpr int SKILL_LEVELUP = 1139;
    static constexpr int DECOMPOSE_S = 1139;
    static constexpr int ENHANCE_F = 1140;
    static constexpr int WEAPON_ASSEMBLE = 1141;
    static constexpr int ARENA_TIMER = 1142;
    static constexpr int PLAYER_LEVELUP = 1162;
    static constexpr int WOMAN_DEA = 1164;
    static constexpr int BET_RESULT = 1174;
    static constexpr int SHOW_SCORE = 1175;
    static constexpr int TRY_DROP = 1177;
};

}  // namespace QelGame::Dreadmoor::Audio
