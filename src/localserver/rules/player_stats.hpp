#pragma once

#include "game/base/records/level_records.hpp"
#include "localserver/tables/row.hpp"

namespace nightreap::localserver {

/// Throws when the configuration has no such level.
const MPlayerLevelAndExp& LevelRow(int level);

/// A new record of every stat as the level gives it, unmasked.
Row LevelStats(const MPlayerLevelAndExp& level);

}  // namespace nightreap::localserver
