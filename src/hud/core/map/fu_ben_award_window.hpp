#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class FubenAwardItem;

/// The awards that a city still holds for the stars earned in it.
class FuBenAwardWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;

    void SetData(Shared<CityVO> city);
    void OnGetAward(Shared<FuBenAwardVO> award);

    void Describe(engine::Fields& field) override;

private:
    void OnAwardTaken(const BaseCommand& reply);

    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    Ref<ui::Label> labGetTitle;
    Ref<ui::Label> labProg;
    Ref<ui::Slider> sliderProg;

    Shared<CityVO> cityVO;
    std::vector<Ref<FubenAwardItem>> fubenAwardItemList;
};

}  // namespace nightreap
