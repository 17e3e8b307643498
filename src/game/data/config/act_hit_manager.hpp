#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/act_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The step lists that skills play on their users and their victims.
class ActHitManager : public engine::Single<ActHitManager> {
public:
    void InitData();
    Shared<ActVO> GetActVOById(int actId) const { return _act.Get(actId); }
    Shared<HitVO> GetHitVOById(int hitId) const { return _hit.Get(hitId); }

private:
    TableById<ActVO> _act;
    TableById<HitVO> _hit;
};

}  // namespace nightreap
