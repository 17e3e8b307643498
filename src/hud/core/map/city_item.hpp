#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// A city on the world map: locked, or open with the stars that all its maps have.
class CityItem final : public GameBehaviour {
public:
    using CityClickDelegateEvent = Handler<Shared<CityVO>>;

    /// The city whose map changes with the weekday.
    static constexpr int s_cityId = 9999;

    /// The text that says at which level that city opens; empty once it has.
    static std::string SpecialCityLock();

    void OnAwake() override;
    void ShowData(int model);
    void SetData(const Shared<CityVO>& city);

    void Describe(engine::Fields& field) override;

    int cityId = 0;
    Shared<CityVO> cityVO;
    CityClickDelegateEvent OnCityClickDelegateEvent;

private:
    void SetOpen(bool isOpen);
    void OnClick() { OnCityClickDelegateEvent(cityVO); }

    Ref<Node> bg;
    Ref<ui::Label> labName;
    std::vector<Ref<ui::Sprite>> starArr;
    int curModel = 0;
};

}  // namespace nightreap
