#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The frame of a plain tip about some goods. Each of its three buttons closes it.
class GoodsTipWindow final : public BaseWindow {
public:
    void Initialize() override;

    void setGoodsInfo(Shared<GoodsInfo> goodsInfo) { _goodsInfo = std::move(goodsInfo); }
    void OnButtonClick() { Close(); }

    void Describe(engine::Fields& field) override;

private:
    Ref<Node> btn1;
    Ref<Node> btn2;
    Ref<Node> btn3;
    Ref<ui::Label> labContent;
    Shared<GoodsInfo> _goodsInfo;
};

}  // namespace nightreap
