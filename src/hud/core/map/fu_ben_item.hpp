#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class FubenMsgPanel;

/// A card with the picture of one map, which a tap opens in a message panel.
class FuBenItem final : public GameBehaviour {
public:
    void OnAwake() override;
    void SetData(Shared<CityVO> city, Shared<MapVO> shownMap);

    void Describe(engine::Fields& field) override;

private:
    void OnClick();

    Ref<ui::Label> labMp;
    Ref<ui::Picture> LBg;
    Ref<ui::Sprite> LTitleBg;
    Ref<ui::Label> LTitleTxt;
    Ref<ui::Label> LBestTxt;
    /// The empty stars, and the full ones over them.
    Ref<ui::Sprite> LStart1, LStart2, LStart3;
    Ref<ui::Sprite> LStart11, LStart22, LStart33;

    Shared<MapVO> map;
    Shared<CityVO> cityvo;
    Ref<FubenMsgPanel> msgPanelCls;
};

}  // namespace nightreap
