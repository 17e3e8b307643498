#pragma once

#include "localserver/tables/m_data.hpp"

namespace nightreap::localserver {

/// The player's rows of a city's maps that the content still has, in table order. A row of a map that was taken out
/// stays in the save as it is, and counts for nothing.
MData ContentMapRows(MData::Condition condition);

}  // namespace nightreap::localserver
