#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// Builds monster records from the monster table.
class MonsterManager : public engine::Single<MonsterManager> {
public:
    void InitData();

    /// A new record each time; empty for an unknown type. A level that has no row gives no stats and no skills.
    Shared<MonsterVo> GetMonsterVo(int typeId, int level = 1) const;

    TableById<MostXMlVO> monsterDict;
};

}  // namespace nightreap
