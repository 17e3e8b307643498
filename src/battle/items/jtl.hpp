#pragma once

#include "battle/items/base_act_item.hpp"

namespace nightreap {

/// A turret that spreads `number` bullets over `time` seconds, and keeps the player turned to a target meanwhile.
class JTL final : public BaseActItem {
private:
    void OnStart() override;
    void Dispose() override;
    void Shut();
    void FindTarget();

    int shots = 0;
};

}  // namespace nightreap
