#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/tables/m_data.hpp"

// The save's folder holds the player's own files too. Only the game's tables, and what a pass or a write makes beside
// them, are ever read, settled, moved, set aside or deleted there.
namespace nightreap::localserver {

/// Every table that the game keeps. Its models write no other.
inline constexpr std::string_view kGameTables[] = {
    "player",        "player_attribute", "goods",         "goods_attribute",    "skill",
    "player_tujian", "nr_user",          "pnewstep",      "player_newstep_log", "player_task",
    "palyer_skill",  "shop_limit",       "mail",          "pay_total",          "lbdata",
    "player_map",    "player_fuben",     "player_fuben2", "player_fuben_award", "player_dialycheck",
    "temp_object",   "revisedgoods",     "autoId",        "table_sys"};

/// Whether the game keeps a table of that name: one of its own, or one that `list`, the record of `table_sys`, names,
/// since that names every table that a game wrote, as one of another version may have.
bool IsGameTable(std::string_view name, const MData& list);
/// The table whose file a name directly in the save's folder is, whatever stands there: a file, a link, a folder.
std::optional<std::string> TableOfFile(std::string_view file, const MData& list);
/// The tables that stand in the folder itself.
std::vector<std::string> TablesIn(const std::string& folder, const MData& list);
/// The record of `table_sys` in that folder. A damaged one lists nothing here, and one that cannot be read throws.
MData ListedIn(const std::string& folder, std::string_view key);

}  // namespace nightreap::localserver
