#pragma once

#include <span>

#include "net/base_command.hpp"

namespace nightreap {

/// Where a command goes in the `LOCAL` game model.
enum class Route { Local, NetworkOnly };

/// Whether a command spends or gives: a price, a count, a run, an award. Such a request is sent once for one tap, and
/// the player sees what it did before a paying button takes the next (`NetManager::IsPaying`). The first request of a
/// fight start pays too, since its reply starts the fight. Lists, views, chat and the heart beat are free.
enum class Worth { Free, Pays };

/// All that the protocol knows of one command number.
struct CommandInfo {
    uint16_t number;
    /// The module named to the game server in the `NETWORK` game model.
    std::string_view module;
    Route route;
    Worth worth;
    /// Null for a command whose replies are ignored.
    Shared<BaseCommand> (*makeReply)();
};

std::span<const CommandInfo> AllCommands();

/// A number that has no row is local, of the module "account", and its replies are ignored.
CommandInfo CommandInfoOf(int cmd);

}  // namespace nightreap
