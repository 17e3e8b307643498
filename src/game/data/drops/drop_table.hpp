#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The drop tables, which the battle, the windows and the local server all roll from.
class DropTable : public engine::Single<DropTable> {
public:
    void InitData();
    Shared<DropVO> GetDropVOById(int id) const { return _dict.Get(id); }

private:
    TableById<DropVO> _dict;
};

}  // namespace nightreap
