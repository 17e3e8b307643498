#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The bag's list of the player's attributes. When they change, a small tip floats up over the paper doll for each.
class PlayerInfoWindow final : public engine::Component {
public:
    void ShowData(const Shared<PlayerBaseVo>& userInfo);
    /// Shows the main player.
    void ReFreshData();

    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;

    void TrackChange(const std::string& name, double total);
    void ShowChangeValue();

    Ref<ui::Label> labName;
    Ref<ui::Label> labID;
    Ref<ui::Label> labLevel;
    Ref<ui::Label> labVip;
    Ref<ui::Label> labMsg;
    Ref<ui::Slider> expro;
    Ref<ui::Label> txtProg;

    /// By the attributes' names: their last totals, and the changes that are yet to be shown.
    OrderedMap<std::string, double> prevValue;
    OrderedMap<std::string, int> valueChangeDic;
    bool isFirstLoad = true;
};

}  // namespace nightreap
