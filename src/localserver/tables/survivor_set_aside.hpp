#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localserver/tables/m_data.hpp"

namespace nightreap::localserver {

/// Whether the player's table in that folder holds a player, as it does from role creation on. One that cannot be
/// read or decoded counts as holding one.
bool HoldsAPlayer(const std::string& folder, std::string_view key);

/// Moves the tables of a survivor whose player.db is gone or holds no player to a folder of their own, so that a new
/// survivor's rows are never added to theirs. A folder that holds anything of another survivor is never moved into.
class SurvivorSetAside {
public:
    /// The folder of the tables ends in a slash.
    SurvivorSetAside(std::string folder, std::string key);

    /// Moves every table as it is, when the save holds no player but holds rows, or when a move was cut short. Every
    /// table is read first, so that one that cannot be read throws and leaves the whole save as it is. A move that
    /// fails throws, having taken back what it made when nothing had moved.
    void Run();
    /// The folder that holds part of the tables after a move failed.
    const std::optional<std::string>& PartMovedTo() const { return partMovedTo_; }
    /// Names in a box each folder of tables set aside whose box the player has not read yet.
    void TellUntilRead() const;

private:
    /// Every set-aside folder's name that something stands at, from the first up to the first free number.
    std::vector<std::string> Folders() const;
    /// The folder that a move of these tables was cut short in, or one that holds nothing of anyone, else the first
    /// free name.
    std::string FolderFor(const std::vector<std::string>& tables) const;
    /// By the rule that the table is read with in play.
    bool HoldsRows(std::string_view name, const MData& list) const;
    void MoveAside(const std::vector<std::string>& tables, const std::string& aside);

    const std::string folder_;
    const std::string key_;
    std::optional<std::string> partMovedTo_;
};

}  // namespace nightreap::localserver
