#pragma once

#include "localserver/tables/game_tables.hpp"

// Every value that a table of the save holds is judged here by the kind of its field, when the table is read, so that
// no model ever reads one that the game cannot use.
namespace nightreap::localserver {

/// Throws at the first value of the table that the game cannot use, naming its field and row.
void CheckValues(const GameTable& table, const MData& data);

}  // namespace nightreap::localserver
