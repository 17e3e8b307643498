#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class CityItem;
class FuBenWindow;

/// The map of the cities, shown for one difficulty at a time. It leads to each city's dungeon window.
class WorldMap final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    void OnSelModel(Ref<Node> button);
    /// Also reopens the city that the player has just come back from.
    void ShowCityByModel(int model);
    void OnCityClick(Shared<CityVO> city);

    void OnShowVIPWin();
    void OnShowShopWin();
    void OnHuoDong(Ref<Node> button);

    void Describe(engine::Fields& field) override;

private:
    std::array<Ref<Node>, 3> ModeButtons() const { return {btnModel1, btnModel2, btnModel3}; }
    void ShowCities() { ShowCityByModel(curSelModel); }

    std::vector<Ref<CityItem>> CityItemArr;
    Ref<Node> btnModel1;
    Ref<Node> btnModel2;
    Ref<Node> btnModel3;
    Ref<Node> btnShop;
    Ref<Node> btnZJLiBao;
    Ref<Node> btnVIP;
    Ref<Node> btnCash;
    Ref<Node> btnXinShouLiBao;

    Ref<Node> fuben;
    Ref<FuBenWindow> fubenCls;
    int curSelModel = 1;
};

}  // namespace nightreap
