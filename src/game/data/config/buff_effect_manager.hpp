#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The visual effects of buffs.
class BuffEffectManager : public engine::Single<BuffEffectManager> {
public:
    void InitData();
    /// Empty for an unknown effect.
    RecordList<BuffEffectVO> GetBuffEffectList(int effectId) const { return _dict.Get(effectId); }
    /// How an effect shows on a bearer of that effect type (0 for players), or none.
    Shared<BuffEffectVO> GetBuffEffectVO(int effectId, int typeId) const;

private:
    OrderedMap<int, RecordList<BuffEffectVO>> _dict;
};

}  // namespace nightreap
