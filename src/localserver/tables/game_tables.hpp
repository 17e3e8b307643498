#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/tables/m_data.hpp"

// The save's folder holds the player's own files too. Only the game's tables, and what a pass or a write makes beside
// them, are ever read, settled, moved, set aside or deleted there.
namespace nightreap::localserver {

/// What a field of a saved table holds, and so which values the game can use there.
enum class FieldKind {
    /// A whole number that an int holds, or its digits as text; an empty text reads as 0.
    Figure,
    /// A figure that counts Unix seconds, so never below 0.
    Seconds,
    /// A whole number that 64 bits hold, or its digits as text.
    Long,
    /// Any number, or its digits as text.
    Number,
    /// A text, or a number that is read as its digits.
    Text,
    /// Worked out anew whenever the table is read, so whatever the save holds there is written over.
    Anew,
};

struct SavedField {
    std::string_view name;
    FieldKind kind;
};

/// A table that the game keeps, and what each of its fields holds.
struct GameTable {
    std::string_view name;
    /// What the fields that are not named hold, as those of a record keyed by table or stat names.
    FieldKind others;
    std::span<const SavedField> fields;

    FieldKind KindOf(std::string_view field) const;
};

/// Every table that the game keeps. Its models write no other.
std::span<const GameTable> GameTables();
/// One of the game's own tables; null for a table of another version that only `table_sys` names.
const GameTable* GameTableNamed(std::string_view name);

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
