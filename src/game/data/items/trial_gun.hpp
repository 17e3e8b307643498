#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// A gun that nobody owns, with those parts mounted and their values at the same star added to its own.
Shared<EquipVO> MakeTrialGun(int goodsId, int star, const std::vector<int>& partIds);

}  // namespace nightreap
