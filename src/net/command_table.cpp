/*
 * Describes the protocol's commands in one constant table: the module, the route, whether the
 * command pays, and how to make the object that reads its reply. A caller looks a number up with
 * CommandInfoOf, then calls makeReply for an empty reply to parse into, or drops the reply when
 * makeReply is null. Numbers without a row get a default description, so a lookup does not fail.
 * The table is never changed at run time, so it needs no set-up before the first lookup.
 */
#include "net/command_table.hpp"

#include <algorithm>

#include "net/commands/account_commands.hpp"
#include "net/commands/arena_commands.hpp"
#include "net/commands/award_commands.hpp"
#include "net/commands/chat_commands.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/commands/shop_commands.hpp"
#include "net/commands/social_commands.hpp"

namespace nightreap {
namespace {

using namespace NetWorkCMD;
using enum Route;
using enum Worth;

// Gives every reply class a maker of the same signature, so that a plain function pointer fits in
// the constant table. Each call makes a new object, and no reply inherits fields from an earlier
// one.
template <class Class>
Shared<BaseCommand> Reply() {
    return Make<Class>();
}

constexpr std::string_view kDefaultModule = "account";

// Reply<BaseCommand> still reads a reply, for its shared sections and error, while nullptr ignores
// it altogether. Several commands share a reply class, as CHALLENGE_ENTER and ARENA_CHALLENGE_USER
// do with SCMD49002, so a change to one class reaches all its rows. Rows such as UNLOAD_EQUITMENT
// equal the default and matter just to those who go through AllCommands, but NOTICE_BET_GOODS
// needs its row: without it the command would be Local. The search takes the first match, so a
// second row for a number would have no effect. A constant above 65535 does not compile here,
// since the braces refuse to narrow it.
constexpr CommandInfo kCommands[] = {
    {GET_ACCOUNT, "login", Local, Free, Reply<SCMD90000>},
    {LOGIN, "login", Local, Free, Reply<SCMD10000>},
    {CREATE_ROLE, "account", Local, Free, Reply<SCMD10003>},
    {HEART_BEAT, "Player", Local, Free, nullptr},
    {ENTER_SCENE, "scene", Local, Pays, Reply<SCMD12005>},
    {UPDATE_GOODS_LIST, "account", Local, Free, nullptr},
    {GET_GOODS_LIST, "BackPack", Local, Free, Reply<SCMD15010>},
    {GET_SHOP_GOODS_LIST, "shop", Local, Free, Reply<SCMD15018>},
    {BUY_SHOP_GOODS, "shop", Local, Pays, Reply<SCMD15018>},
    {UP_EQUIP_STAR, "BackPack", Local, Pays, Reply<SCMD15010>},
    {EQUITMENT_GOODS, "BackPack", Local, Free, Reply<SCMD15030>},
    {UNLOAD_EQUITMENT, "account", Local, Free, nullptr},
    {GOODS_STREN, "BackPack", Local, Pays, Reply<SCMD15062>},
    {EQULIP_TRAIN, "Goods", Local, Pays, Reply<SCMD15069>},
    {GOODS_WASH, "Goods", Local, Pays, Reply<SCMD15010>},
    {GOODS_WASH_REPLACE, "account", Local, Free, nullptr},
    {BET_GOODS, "Goods", Local, Pays, Reply<SCMD15010>},
    {WEAPON_PARTS, "Goods", Local, Pays, Reply<SCMD15010>},
    {PLAYER_UPPOWER, "Player", Local, Pays, Reply<SCMD15010>},
    {UPDATE_SKILL, "Skill", Local, Pays, Reply<SCMD15010>},
    {VIEW_UPPOWER, "Player", Local, Free, Reply<SCMD15010>},
    {SUBMIT_FLIGTH_RESULT, "flight", Local, Pays, Reply<SCMD15305>},
    {SALE_DECOM_GOODS, "BackPack", Local, Pays, Reply<SCMD15307>},
    {COMPOSE_GOODS, "BackPack", Local, Pays, Reply<SCMD15010>},
    {GET_NOTICE_MESSAGE, "notice", NetworkOnly, Free, Reply<SCMD15500>},
    {CHAT_SEND_MESSAGE, "chat", NetworkOnly, Free, Reply<SCMD15500>},
    {GET_FRIDND_LIST, "friend", NetworkOnly, Free, Reply<SCMD15600>},
    {SEARCH_USER_FRIDND, "friend", NetworkOnly, Free, Reply<SCMD15600>},
    {APPLY_ADD_FRIDND, "friend", NetworkOnly, Free, Reply<SCMD15600>},
    {HANLD_FRIDND_APPLY, "friend", NetworkOnly, Free, Reply<SCMD15600>},
    {DELETE_FRIDND, "friend", NetworkOnly, Free, Reply<SCMD15600>},
    {GIVE_FRIDND_LOVE, "friend", NetworkOnly, Pays, Reply<SCMD15600>},
    {GET_USER_INFO, "friend", NetworkOnly, Free, Reply<SCMD15606>},
    {GET_ALL_TASK, "task", Local, Free, Reply<SCMD15607>},
    {GET_TASK_AWARD, "task", Local, Pays, Reply<BaseCommand>},
    {GET_TASK_READ, "task", Local, Free, Reply<BaseCommand>},
    {CHECK_VERSION, "version", NetworkOnly, Free, Reply<SCMD20001>},
    {PLAYER_RELIVE, "flight", Local, Pays, Reply<SCMD20004>},
    {UPDATE_NEW_STEP, "Player", Local, Free, nullptr},
    {VIEW_GOODS_INFO, "Goods", NetworkOnly, Free, Reply<SCMD30002>},
    {GET_FUBEN_AWARD, "flight", Local, Pays, Reply<BaseCommand>},
    {GET_TUJIAN_AWARD, "flight", Local, Pays, Reply<BaseCommand>},
    {GET_BOX_AWARD, "flight", Local, Pays, Reply<BaseCommand>},
    {NOTICE_BET_GOODS, "account", NetworkOnly, Free, nullptr},
    {GET_LIBAO, "account", Local, Pays, Reply<BaseCommand>},
    {SEND_PLAYER_LOG, "account", NetworkOnly, Free, nullptr},
    {GET_CHALLENGE_DROP, "account", Local, Free, Reply<SCMD30009>},
    {SUBMIT_CHALLENGE_DROP, "account", Local, Pays, Reply<SCMD30010>},
    {EQUIP_TEMP_EQUIPMENT, "account", Local, Pays, Reply<SCMD30011>},
    {UNEQUIP_TEMP_EQUIPMENT, "account", Local, Free, Reply<BaseCommand>},
    {GET_FIGHT_FRIEND, "account", NetworkOnly, Free, Reply<SCMD15600>},
    {USE_DAOJU, "account", Local, Pays, Reply<BaseCommand>},
    {GET_FIGHT_FRIEND_DETAIL, "account", NetworkOnly, Pays, Reply<SCMD30015>},
    {BUY_SKILL, "account", Local, Pays, Reply<SCMD15010>},
    {GET_FIGHT_RANK, "account", NetworkOnly, Free, Reply<SCMD30018>},
    {ARENA_CHALLENGE_USER, "arena", NetworkOnly, Pays, Reply<SCMD49002>},
    {ARENA_GET_RANKINO, "arena", NetworkOnly, Free, Reply<SCMD49003>},
    {ARENA_SUBMIT_RESULT, "arena", NetworkOnly, Pays, Reply<SCMD49004>},
    {ARENA_FREAH_LIST, "arena", NetworkOnly, Free, Reply<SCMD49003>},
    {ARENA_CHALLENGE_NUM, "arena", NetworkOnly, Free, Reply<SCMD49003>},
    {CHALLENGE_GET_RANKINO, "challenge", NetworkOnly, Free, Reply<SCMD59001>},
    {MAIL_GET_MAILINO, "mail", Local, Free, Reply<SCMD59002>},
    {CHALLENGE_SUBMIT, "challenge", NetworkOnly, Pays, Reply<SCMD59001>},
    {CHALLENGE_ENTER, "challenge", NetworkOnly, Pays, Reply<SCMD49002>},
    {GET_LOGIN_SERVER_LIST, "account", Local, Free, nullptr},
    {GET_ALL_SERVER_LIST, "account", Local, Free, Reply<SCMD60002>},
    {GET_CONFIG_INFO, "account", Local, Free, Reply<BaseCommand>},
    {DIALY_CHECK_IN, "DialyCheck", Local, Pays, Reply<BaseCommand>},
    {MAIL_GET_GOODS, "mail", Local, Pays, Reply<SCMD59002>},
};

}  // namespace

// The span refers to the constant table, so it stays valid for the whole run and copies no rows.
std::span<const CommandInfo> AllCommands() { return kCommands; }

// Returns a copy, which callers may keep: its module text and function pointer refer to constants.
// Check makeReply before calling it, since it is null for the default and for some rows. The
// default is also Free, so a new command that spends or gives needs its own row to count as
// paying.
CommandInfo CommandInfoOf(int cmd) {
    // Compares as int, before any narrowing, so a number too large for the field cannot match a
    // row by its low bits.
    const CommandInfo* row = std::ranges::find(kCommands, cmd, &CommandInfo::number);
    return row != std::end(kCommands) ? *row
                                      : CommandInfo{static_cast<uint16_t>(cmd), kDefaultModule, Local, Free, nullptr};
}

}  // namespace nightreap
