#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Offers one skill for sale, while the battle's monsters wait. `OnOKEvent` tells of the purchase.
class BuySkillWindow final : public BaseWindow {
public:
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;
    void OnBuy();

    void Describe(engine::Fields& field) override;

    Shared<SkillVo> skillVo;

private:
    void OnBought();

    Ref<ui::Label> labName;
    Ref<ui::Label> labDesc;
    Ref<ui::Picture> skillIcon;
    Ref<ui::Label> labMessge;
    Ref<Node> btnBuy;
};

}  // namespace nightreap
