#pragma once

#include "engine/data/json.hpp"

namespace server {

using engine::Json;

/// A believable "userinfo" for a player of that level, with a rifle.
Json MadeUpProfile(const std::string& nickname, int sex, int level);

/// Takes a client's masked state, the texts of "pi", "ei" and "pa", into its "userinfo". What they lack is kept.
void TakeSnapshots(const Json& profile, std::string_view player, std::string_view worn, std::string_view bonuses);

/// A goods row as other players may see it: complete, and with empty holes, whose ids mean something only to the owner.
Json PublicGoods(const Json& row);

}  // namespace server
