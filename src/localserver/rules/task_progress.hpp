#pragma once

#include "localserver/tables/row.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {

/// Whether the player has opened the city and holds three stars on every difficulty of all its maps.
bool IsCityPerfect(int cityId);

/// The rows that a "goods|type|subtype|goods id|star|count" condition asks for, wherever they are.
int CountGoodsForTask(const Pieces& condition);
/// The position of the count in such a condition.
inline constexpr int kGoodsTaskTarget = 5;

void FinishTask(const Row& task, int num = 1);

}  // namespace nightreap::localserver
