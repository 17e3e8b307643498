#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/fwd.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The player's stored weapons.
class DepotManager : public engine::Single<DepotManager> {
public:
    /// New views of the inventory's weapon list.
    RecordList<EquipVO> GetWeapoinList() const;
};

}  // namespace nightreap
