#pragma once

#include "engine/scene/component.hpp"
#include "hud/items/profile/player_sheet.hpp"

namespace nightreap {

/// The bag's list of the player's attributes. When they change, a small tip floats up over the paper doll for each.
class PlayerInfoWindow final : public engine::Component, private PlayerSheet {
public:
    void ShowData(const Shared<PlayerBaseVo>& userInfo);
    /// Shows the main player.
    void ReFreshData();

    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;

    void TrackChange(const std::string& name, double total);
    void ShowChangeValue();

    /// By the attributes' names: their last totals, and the changes that are yet to be shown.
    OrderedMap<std::string, double> prevValue;
    OrderedMap<std::string, int> valueChangeDic;
    bool isFirstLoad = true;
};

}  // namespace nightreap
