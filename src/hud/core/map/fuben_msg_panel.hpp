#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Tells of one map, its loot and its monsters, and enters it at once.
class FubenMsgPanel final : public BaseWindow {
public:
    void Initialize() override;
    void OnClose(Ref<Node> button = {}) override;

    void Show(Shared<CityVO> city, Shared<MapVO> map);

    void Describe(engine::Fields& field) override;

private:
    void ShowMonsters();
    void OnClick(Ref<Node> button);

    Ref<ui::Label> labTitle;
    Ref<ui::Label> labMp;
    Ref<ui::Label> labMsg;
    Ref<Node> btnInit;
    Ref<Node> btnClose;
    Ref<Node> btnClean;
    Ref<Node> boxMonster;
    Ref<ui::Picture> imgDrop;

    Shared<MapVO> _map;
    Shared<CityVO> _cityVO;
};

}  // namespace nightreap
