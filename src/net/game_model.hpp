#pragma once

#include <array>

namespace nightreap {

/// Who answers commands. `LOCAL`: the local server, but for the network-only ones. `NETWORK`: the game server.
enum class GAME_MODEL { LOCAL, NETWORK };

constexpr auto NamesOf(GAME_MODEL) { return std::array{"LOCAL", "NETWORK"}; }

}  // namespace nightreap
